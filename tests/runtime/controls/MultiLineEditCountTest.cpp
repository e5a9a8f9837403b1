// A multi-line box counts its text's bytes along as the player edits it: after
// any mix of typing, replacing a selection, deleting, undoing, cutting,
// pasting and the program's text, a run of letters still fills it to exactly
// 8,192 bytes, neither short of the bound nor past it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>
#include <functional>

#include "runtime/controls/CaptionBound.h"
#include "runtime/qt/controls/MultiLineEditBox.h"
#include "runtime/qt/controls/TypingRules.h"

namespace minaris::test {
namespace {

// Drives a real MultiLineEditBox with key events and checks the byte count it keeps against a
// fresh measure of its text. Each row starts a new box with the same text, types a letter, makes
// its edits, then types a run longer than the box can hold. A count that had drifted would stop
// the run short of the bound or let it past. Here one event carries a whole string, as no single
// key would; chord sends real keys for editing and shortcuts.
void press(QWidget* box, const QString& text)
{
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(box, &key);
}

void chord(QWidget* box, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(box, key, modifiers);
}

TEST(MultiLineEditCount, ARunFillsTheBoxExactlyAfterAnyEdits)
{
    using Box = MultiLineEditBox;
    // Each edit begins with 18 bytes and the cursor at the end: 6 + 3 + 4 for the letters of the
    // three lines, 2 for each of the two line ends, and 1 for the k.
    const struct {
        const char* label;
        std::function<void(Box&)> edit;
    } rows[] = {
        {"typed Japanese", [](Box& box) { press(&box, QStringLiteral("漢字かな")); }},
        {"a selection typed over",
         [](Box& box) {
             box.moveCursor(QTextCursor::Start);
             box.moveCursor(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
             // Two hiragana are now selected, so the z puts one byte in place of four and the
             // count goes from 18 to 15.
             box.moveCursor(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
             press(&box, QStringLiteral("z"));
         }},
        {"a line's end typed over a selection",
         [](Box& box) {
             box.moveCursor(QTextCursor::Start);
             // The selection takes in the first line and its end, 8 bytes, which Return replaces
             // with a line end of 2.
             box.moveCursor(QTextCursor::Down, QTextCursor::KeepAnchor);
             chord(&box, Qt::Key_Return);
         }},
        {"backspaces and deletes",
         [](Box& box) {
             // The two backspaces remove characters of different sizes, the k of one byte and a
             // hiragana of two.
             chord(&box, Qt::Key_Backspace);
             chord(&box, Qt::Key_Backspace);
             box.moveCursor(QTextCursor::Start);
             chord(&box, Qt::Key_Delete);
         }},
        {"typing undone and done again",
         [](Box& box) {
             press(&box, QStringLiteral("あい"));
             chord(&box, Qt::Key_Z, Qt::ControlModifier);
             // Undo and redo change the text without typing, and the count has to follow them both
             // ways.
             chord(&box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
             chord(&box, Qt::Key_Z, Qt::ControlModifier);
         }},
        {"everything cut and pasted twice",
         [](Box& box) {
             box.selectAll();
             // The cut fills the clipboard itself, so the row needs nothing from earlier ones; the
             // two pastes bring 18 bytes each, 36 in all.
             chord(&box, Qt::Key_X, Qt::ControlModifier);
             chord(&box, Qt::Key_V, Qt::ControlModifier);
             chord(&box, Qt::Key_V, Qt::ControlModifier);
         }},
        {"lines pasted",
         [](Box& box) {
             QApplication::clipboard()->setText(QStringLiteral("一\n二\n\n三"));
             chord(&box, Qt::Key_V, Qt::ControlModifier);
         }},
        {"line ends typed",
         [](Box& box) {
             for (int i = 0; i < 3; ++i)
                 chord(&box, Qt::Key_Return);
         }},
        {"the program's text between keys",
         [](Box& box) {
             press(&box, QStringLiteral("x"));
             // Replaces text already counted, so what was counted for the old text must not carry
             // over into the letters typed next.
             box.setTextQuietly(QStringLiteral("ゼロ\n"));
             box.moveCursor(QTextCursor::End);
             press(&box, QStringLiteral("いち"));
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        MultiLineEditBox::Behaviour behaviour;
        behaviour.scrollsDown = true;
        MultiLineEditBox box(nullptr, behaviour);
        box.resize(300, 200);
        box.show();
        box.setFocus();
        box.setTextQuietly(QStringLiteral("あいう\nabc\nえお"));
        box.moveCursor(QTextCursor::End);
        press(&box, QStringLiteral("k"));  // counted before the edits
        row.edit(box);
        box.moveCursor(QTextCursor::End);
        // Ten letters more than an empty box holds, so the run overfills it whatever the edits
        // left. One-byte letters can use up the last byte; after the typed Japanese, 26 bytes are
        // in and 8,166 letters fit.
        press(&box, QString(int(mostCaptionBytes) + 10, QLatin1Char('x')));
        EXPECT_EQ(keptBytes(box.toPlainText()), qsizetype(mostCaptionBytes));
        // A different letter from the run's, so that the text's last character tells whether it
        // went in.
        press(&box, QStringLiteral("y"));
        EXPECT_FALSE(box.toPlainText().endsWith(QLatin1Char('y'))) << "a letter went into a full box";
    }
}

}  // namespace
}  // namespace minaris::test
