#include "runtime/qt/controls/EditBox.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

#include "runtime/qt/controls/TypingRules.h"

namespace minaris {

EditBox::EditBox(QWidget* parent, bool digitsOnly, Case letterCase)
    : QLineEdit(parent), digitsOnly_(digitsOnly), case_(letterCase)
{
    // The longest text Qt's own limit lets in is far past a caption's.
    limitToCaption(this);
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
    if (!isReadOnly() && event->matches(QKeySequence::Paste)) {
        pasteWithin();
        return;
    }
    // A box of limited width takes each character of a run while it fits.
    if (limitedToWidth(*this) && pressEachCharacter(*event, [this](QKeyEvent& one) { EditBox::keyPressEvent(&one); }))
        return;
    std::optional<QString> typed = typedText(*event, {digitsOnly_, case_});
    if (!typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // A run goes in as far as there is room, whole characters only.
    if (!typed->isEmpty() && !isReadOnly())
        typed = startWithin(*typed, roomLeft());
    if (typed->isEmpty())
        return;  // refused
    QKeyEvent typedEvent(event->type(), event->key(), event->modifiers(), *typed, event->isAutoRepeat(),
                         ushort(event->count()));
    QLineEdit::keyPressEvent(&typedEvent);
}

void EditBox::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu's paste goes in as a pasted key does.
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-paste")) {
            disconnect(action, &QAction::triggered, this, nullptr);
            connect(action, &QAction::triggered, this, &EditBox::pasteWithin);
        }
    }
    menu->popup(event->globalPos());
}

void EditBox::pasteWithin()
{
    if (isReadOnly())
        return;
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty() && !hasSelectedText())
        return;
    insert(startWithin(text, roomLeft()));
}

qsizetype EditBox::roomLeft() const { return minaris::roomLeft(text(), selectedText()); }

}  // namespace minaris
