// The page's keys are written as chords that its glue compares with the
// keyboard's events: each key text that the game and the runtime give must
// come out as the chord that Qt reads from the same text, or the key does
// nothing on the page.
#include <QKeySequence>
#include <gtest/gtest.h>

#include "runtime/web/PageChord.h"

namespace minaris {
namespace {

// The chord as the page writes it, from what Qt reads in the text.
std::string chordAsQtReadsIt(const char* text)
{
    const QKeySequence sequence(QString::fromUtf8(text), QKeySequence::PortableText);
    if (sequence.count() != 1)
        return {};
    const QKeyCombination chord = sequence[0];
    const Qt::KeyboardModifiers modifiers = chord.keyboardModifiers();
    const int bits = (modifiers & Qt::ControlModifier ? 1 : 0) | (modifiers & Qt::ShiftModifier ? 2 : 0) |
        (modifiers & Qt::AltModifier ? 4 : 0) | (modifiers & Qt::MetaModifier ? 8 : 0);
    const QString key = QKeySequence(chord.key()).toString(QKeySequence::PortableText).toUpper();
    return std::to_string(bits) + ":" + key.toStdString();
}

TEST(PageChord, IsTheChordThatQtReads)
{
    // The game's keys, the menus' keys, and spellings that Qt takes alike.
    for (const char* text : {"F1", "F5", "F7", "F8", "F10", "Shift+F10", "1", "5", "Return", "Enter", "Ctrl+N",
                             "Ctrl+L", "Ctrl+Z", "Ctrl+Y", "Ctrl+Shift+Z", "Shift+Ctrl+Z", "ctrl+z", "Alt+Space",
                             "Menu", "Esc", "Escape", "Del", "Delete", "Ins", "PgUp", "PgDown", "Home", "Left",
                             "Ctrl+Alt+Meta+Shift+A", "Backspace", "Tab"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(pageChord(text), chordAsQtReadsIt(text));
        EXPECT_FALSE(pageChord(text).empty());
    }
}

TEST(PageChord, IsNoneForWhatIsNoSingleChord)
{
    // A sequence of two chords would otherwise act on its first alone.
    for (const char* text : {"", "Ctrl+K, Ctrl+C", "Hyper+A", "Ctrl+"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(pageChord(text), "");
    }
}

}  // namespace
}  // namespace minaris
