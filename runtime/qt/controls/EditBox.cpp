#include "runtime/qt/controls/EditBox.h"

#include <QKeyEvent>

#include "runtime/qt/controls/TypingRules.h"

namespace minaris {

EditBox::EditBox(QWidget* parent, bool digitsOnly, Case letterCase)
    : QLineEdit(parent), digitsOnly_(digitsOnly), case_(letterCase)
{
}

namespace {

// The keys that undo and redo the typing in every text field, whatever the
// platform's own key scheme says: Qt's X11 scheme knows no Ctrl+Y.
enum class EditKey { None, Undo, Redo };

EditKey editKey(const QKeyEvent& event)
{
    const QKeyCombination chord = event.keyCombination();
    if (chord == QKeyCombination(Qt::ControlModifier, Qt::Key_Z))
        return EditKey::Undo;
    if (chord == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
        chord == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z))
        return EditKey::Redo;
    return EditKey::None;
}

}  // namespace

bool EditBox::event(QEvent* event)
{
    // The box keeps its editing keys from the window's shortcuts.
    if (event->type() == QEvent::ShortcutOverride && !isReadOnly() &&
        editKey(*static_cast<QKeyEvent*>(event)) != EditKey::None) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void EditBox::keyPressEvent(QKeyEvent* event)
{
    if (!isReadOnly()) {
        switch (editKey(*event)) {
        case EditKey::Undo: undo(); return;
        case EditKey::Redo: redo(); return;
        case EditKey::None: break;
        }
    }
    // A box of limited width takes each character of a run while it fits.
    if (validator() && pressEachCharacter(*event, [this](QKeyEvent& one) { EditBox::keyPressEvent(&one); }))
        return;
    const std::optional<QString> typed = typedText(*event, {digitsOnly_, case_});
    if (!typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (typed->isEmpty())
        return;  // refused
    QKeyEvent typedEvent(event->type(), event->key(), event->modifiers(), *typed, event->isAutoRepeat(),
                         ushort(event->count()));
    QLineEdit::keyPressEvent(&typedEvent);
}

}  // namespace minaris
