#include "runtime/qt/WindowKeys.h"

#include <QChildEvent>
#include <QCoreApplication>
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

int WindowKeys::addSequence(const QKeySequence& keys, std::function<void()> action)
{
    const int handle = nextHandle_++;
    if (!keys.isEmpty())
        sequences_.push_back({handle, keys, std::move(action)});
    return handle;
}

void WindowKeys::removeSequence(int handle)
{
    std::erase_if(sequences_, [handle](const Sequence& sequence) { return sequence.handle == handle; });
    typed_ = QKeySequence();
}

namespace {

// Whether a widget takes a key for itself before the shortcuts of its window
// see it, as Qt asks it before a shortcut of the window's acts.
bool takesForItself(QWidget* widget, const QKeyEvent& key)
{
    if (!widget)
        return false;
    QKeyEvent asked(QEvent::ShortcutOverride, key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
                    key.nativeModifiers(), key.text(), key.isAutoRepeat(), key.count());
    asked.ignore();
    QCoreApplication::sendEvent(widget, &asked);
    return asked.isAccepted();
}

QKeySequence followedBy(const QKeySequence& typed, QKeyCombination chord)
{
    const QKeyCombination none = QKeyCombination::fromCombined(0);
    QKeyCombination chords[4] = {none, none, none, none};
    int count = 0;
    for (; count < typed.count() && count < 3; ++count)
        chords[count] = typed[count];
    chords[count] = chord;
    return QKeySequence(chords[0], chords[1], chords[2], chords[3]);
}

}  // namespace

bool WindowKeys::pressSequence(QKeyCombination chord, const QKeyEvent& event, QWidget* focus)
{
    // A modifier pressed on its way to a chord is no chord of its own.
    if (sequences_.empty() || (chord.key() >= Qt::Key_Shift && chord.key() <= Qt::Key_ScrollLock))
        return false;
    const QKeySequence typed = followedBy(typed_, chord);
    const Sequence* whole = nullptr;
    bool begun = false;
    for (const Sequence& sequence : sequences_) {
        // Exact when the two are the same; partial when typed begins it.
        const QKeySequence::SequenceMatch match = typed.matches(sequence.keys);
        if (match == QKeySequence::ExactMatch && !whole)
            whole = &sequence;
        else if (match == QKeySequence::PartialMatch)
            begun = true;
    }
    if (!whole && !begun) {
        // A chord that breaks a sequence begun ends it, and is taken with it.
        const bool broken = !typed_.isEmpty();
        typed_ = QKeySequence();
        return broken;
    }
    if (takesForItself(focus, event))
        return false;
    if (!whole) {
        typed_ = typed;
        return true;
    }
    typed_ = QKeySequence();
    // The action may replace the sequences; a copy of it runs.
    const std::function<void()> action = whole->action;
    action();
    return true;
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
    const QKeyCombination chord(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key()));
    if (pressSequence(chord, event, focus))
        return true;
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
