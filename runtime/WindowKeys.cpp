#include "runtime/WindowKeys.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace minaris {

bool isEditableTextField(const QObject* object)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(object))
        return !line->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(object))
        return !text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(object))
        return !plain->isReadOnly();
    return false;
}

bool isUndoOrRedoKey(const QKeyEvent& key)
{
    if (key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo))
        return true;
    const QKeyCombination chord = key.keyCombination();
    return chord == (Qt::CTRL | Qt::Key_Z) || chord == (Qt::CTRL | Qt::Key_Y) ||
        chord == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
}

WindowKeys::WindowKeys(QWidget& window) : QObject(&window), window_(window) { watch(&window); }

void WindowKeys::watch(QObject* object)
{
    // A widget's filters see its events after the application's filters; a
    // child added later is watched as it arrives.
    object->installEventFilter(this);
    for (QObject* child : object->children()) {
        if (child->isWidgetType())
            watch(child);
    }
}

void WindowKeys::add(QKeyCombination chord, std::function<void()> action, Focus focus, QWidget* widget,
                     bool leftToTextFields)
{
    keys_.push_back({chord, std::move(action), focus, widget, leftToTextFields});
}

bool WindowKeys::applies(const Key& key, const QKeyEvent& event, QWidget* focus) const
{
    const QKeyCombination chord(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key()));
    if (chord != key.chord)
        return false;
    if (key.focus != Focus::Anywhere) {
        // A key tied to a widget that is gone acts nowhere.
        if (!key.widget)
            return false;
        const bool within = focus && (focus == key.widget || key.widget->isAncestorOf(focus));
        if (within != (key.focus == Focus::Within))
            return false;
    }
    return !(key.leftToTextFields && isEditableTextField(focus) && isUndoOrRedoKey(event));
}

bool WindowKeys::press(const QKeyEvent& event)
{
    QWidget* focus = window_.focusWidget();
    for (const Key& key : keys_) {
        if (applies(key, event, focus)) {
            // The action may open a menu that lives on after this returns, or
            // add keys; a copy of it runs.
            const std::function<void()> action = key.action;
            action();
            return true;
        }
    }
    return false;
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ChildAdded) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType())
            watch(child);
        return false;
    }
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != &window_)
        return false;
    // A key that the focus widget left unhandled comes up to its parents; it
    // is taken or left the same way there, as the focus decides.
    auto* key = static_cast<QKeyEvent*>(event);
    if (!press(*key))
        return false;
    key->accept();
    return true;
}

}  // namespace minaris
