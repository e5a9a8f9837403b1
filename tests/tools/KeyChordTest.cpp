// The driver's core reads a key step's chords without Qt, as QKeySequence
// reads their portable text: what it takes, it takes as the same key and
// modifiers, and a text that Qt takes as no single known key it refuses.
#include "tools/script/KeyChord.h"

#include <QKeySequence>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace minaris::script {
namespace {

// A key step's operand as the driver read it with Qt: parted at a comma and
// white space, each part one chord of QKeySequence's.
std::optional<std::vector<KeyChord>> qtChords(const QString& operand)
{
    std::vector<KeyChord> chords;
    for (const QString& text : operand.trimmed().split(QRegularExpression(QStringLiteral(",\\s+")))) {
        const QKeySequence chord = QKeySequence::fromString(text, QKeySequence::PortableText);
        if (chord.count() != 1 || chord[0].key() == Qt::Key_unknown)
            return std::nullopt;
        chords.push_back({std::uint32_t(chord[0].key()), std::uint32_t(chord[0].keyboardModifiers().toInt())});
    }
    return chords;
}

TEST(KeyChord, ChordsAreReadAsQtReadsThem)
{
    const char* operands[] = {
        // What the tests and the README press.
        "F1", "F35", "Return", "Enter", "Space", "Tab", "Escape", "Esc", "Delete", "Del", "Backspace", "Up", "Down",
        "Left", "Right", "Home", "End", "PgUp", "PgDown", "Page Up", "Menu", "Ctrl+Z", "Ctrl+Y", "Ctrl+N", "Ctrl+L",
        "Ctrl+Shift+Z", "Shift+F10", "Alt+Space", "Meta+A", "Num+5", "Insert", "Ins", "Print", "Clear", "Help",
        "CapsLock", "Scroll Lock", "Shift", "Control", "Zenkaku Hankaku", "Henkan", "Backtab",
        // Letters, digits and signs as themselves, in either case.
        "a", "Z", "0", "9", "+", ",", "Ctrl++", "Ctrl+,", "Shift+,", "@", "é", "ÿ", "Ä", "Ctrl+é", "σ", "ж", "ß", "あ",
        // Names in any case, modifiers in any order, and twice.
        "f1", "ctrl+z", "CTRL+Z", "return", "shift+ctrl+a", "Ctrl+Ctrl+A", "Ctrl+Alt+Shift+Meta+Backspace",
        "F01", "F 1", "Num+F1",
        // Chords one after another.
        "Home, 7", "F1, F2, Ctrl+Z, Ctrl+Y", "Ctrl+Z, Ctrl+Z, Ctrl+Z, Ctrl+Z, Ctrl+Z", "F1,\tF2", "Ctrl+,, Shift+,",
        "Y, T", "  F1  ",
        // What is refused.
        "", " ", "F0", "F36", "F1.0", "F+1", "Frobnicate", "Nothing", "Ctrl+", "Ctrl + Z", "Ctrl+ Shift+A",
        "Ctrl+Foo+A", "a+", "A+B", "+a", "a,b", "F1,F2", "Ctrl+,a", "F1, ", "F1, , F2", "Space ", "Left Ctrl",
        "AltGr", "Super", "Ctrl",
    };
    for (const char* operand : operands) {
        SCOPED_TRACE(operand);
        const std::optional<std::vector<KeyChord>> expected = qtChords(QString::fromUtf8(operand));
        const std::optional<std::vector<KeyChord>> read = parseKeyChords(operand);
        ASSERT_EQ(read.has_value(), expected.has_value());
        if (read) {
            EXPECT_EQ(*read, *expected);
        }
    }
}

}  // namespace
}  // namespace minaris::script
