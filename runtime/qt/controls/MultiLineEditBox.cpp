#include "runtime/qt/controls/MultiLineEditBox.h"

#include <QMimeData>
#include <QTextDocumentFragment>
#include <algorithm>

#include "runtime/controls/EditTextBound.h"

namespace minaris {

MultiLineEditBox::MultiLineEditBox(QWidget* parent, const Behaviour& behaviour)
    : QPlainTextEdit(parent), behaviour_(behaviour)
{
    setLineWrapMode(behaviour.scrollsSideways ? NoWrap : WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(behaviour.alignment);
    document()->setDefaultTextOption(option);
    connect(this, &QPlainTextEdit::textChanged, this, &MultiLineEditBox::contentsChanged);
    connect(document(), &QTextDocument::contentsChange, this, &MultiLineEditBox::documentChanged);
}

void MultiLineEditBox::setTextQuietly(const QString& text)
{
    quiet_ = true;
    setPlainText(text);
    quiet_ = false;
}

void MultiLineEditBox::contentsChanged()
{
    if (quiet_)
        return;
    if (editing_) {
        changedWhileEditing_ = true;
        return;
    }
    // Cut, delete or undo from the context menu.
    if (onUserEdit)
        onUserEdit();
}

template <typename Edit>
void MultiLineEditBox::editWithinBox(Edit edit)
{
    if (editing_) {
        edit();  // a paste from within a key press
        return;
    }
    // Only a box that does not scroll down can refuse what was typed, and
    // its text is no longer than it shows: a box that scrolls keeps no copy.
    const QString before = behaviour_.scrollsDown ? QString() : toPlainText();
    const int anchor = textCursor().anchor();
    const int position = textCursor().position();
    editing_ = true;
    changedWhileEditing_ = false;
    edit();
    editing_ = false;
    if (changedWhileEditing_ && !textFits()) {
        setTextQuietly(before);
        QTextCursor cursor = textCursor();
        cursor.setPosition(anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        setTextCursor(cursor);
        return;
    }
    if (changedWhileEditing_ && onUserEdit)
        onUserEdit();
}

bool MultiLineEditBox::textFits() const
{
    if (behaviour_.scrollsDown)
        return true;
    // The plain text layout counts wrapped lines as it lays each block out,
    // which it does at once for the edited blocks.
    const int lineHeight = fontMetrics().lineSpacing();
    const int room = viewport()->height() - 2 * int(document()->documentMargin());
    return document()->lineCount() <= std::max(1, room / std::max(1, lineHeight));
}

void MultiLineEditBox::keyPressEvent(QKeyEvent* event)
{
    // A box that does not scroll down takes each character of a run while it
    // fits.
    if (!behaviour_.scrollsDown &&
        pressEachCharacter(*event, [this](QKeyEvent& one) { MultiLineEditBox::keyPressEvent(&one); }))
        return;
    std::optional<QString> typed = typedText(*event, behaviour_.typing);
    // The box holds as much as an edit box's caption, in any case: a run
    // typed into a box that scrolls goes in as far as that, and no further.
    if (typed && !typed->isEmpty())
        typed = startWithin(*typed, roomLeft());
    if (typed && typed->isEmpty())
        return;
    const bool newLine = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (newLine && !isReadOnly() && roomLeft() < keptBytes(QStringLiteral("\n")))
        return;
    // What the key puts in replaces the selection, and only that.
    if ((typed || newLine) && !isReadOnly())
        expectReplacingSelection();
    if (typed && *typed != event->text()) {
        QKeyEvent converted(event->type(), event->key(), event->modifiers(), *typed, event->isAutoRepeat(),
                            ushort(event->count()));
        editWithinBox([&] { QPlainTextEdit::keyPressEvent(&converted); });
    } else {
        editWithinBox([&] { QPlainTextEdit::keyPressEvent(event); });
    }
    expectedRemoved_ = -1;
}

void MultiLineEditBox::insertFromMimeData(const QMimeData* source)
{
    // A paste goes in as far as the box has room.
    if (source->hasText()) {
        const QString text = source->text();
        const QString fitting = startWithin(text, roomLeft());
        if (fitting.size() != text.size()) {
            QMimeData cut;
            cut.setText(fitting);
            editWithinBox([&] { QPlainTextEdit::insertFromMimeData(&cut); });
            return;
        }
    }
    editWithinBox([&] { QPlainTextEdit::insertFromMimeData(source); });
}

qsizetype MultiLineEditBox::keptTextBytes()
{
    if (kept_ < 0) {
        kept_ = keptBytes(toPlainText());
        characters_ = document()->characterCount();
    }
    return kept_;
}

qsizetype MultiLineEditBox::roomLeft()
{
    const QTextCursor cursor = textCursor();
    const qsizetype selected = cursor.hasSelection() ? keptBytes(cursor.selection().toPlainText()) : 0;
    return qsizetype(editRoomLeft(std::size_t(keptTextBytes()), std::size_t(selected)));
}

void MultiLineEditBox::expectReplacingSelection()
{
    const QTextCursor cursor = textCursor();
    expectedRemoved_ = cursor.selectionEnd() - cursor.selectionStart();
    expectedRemovedBytes_ = cursor.hasSelection() ? keptBytes(cursor.selection().toPlainText()) : 0;
}

void MultiLineEditBox::documentChanged(int position, int removed, int added)
{
    // The document may say it changed more than it did (a whole block for
    // a change of its format): only a change of exactly the expected
    // characters, which leaves the document as many characters longer as
    // it says, is counted along.
    const int characters = document()->characterCount();
    const bool expected = kept_ >= 0 && removed == expectedRemoved_ && characters - characters_ == added - removed;
    expectedRemoved_ = -1;
    if (!expected) {
        kept_ = -1;
        return;
    }
    QTextCursor put(document());
    put.setPosition(position);
    put.setPosition(position + added, QTextCursor::KeepAnchor);
    kept_ += keptBytes(put.selection().toPlainText()) - expectedRemovedBytes_;
    characters_ = characters;
}

}  // namespace minaris
