// The game from the keyboard, through the driver's key step: real key events
// on the widget that has the focus.
#include <gtest/gtest.h>

#include <QJsonObject>
#include <QStringList>

#include "tests/support/ScriptRunner.h"

namespace minaris::test {
namespace {

QString utf8(const char* text) { return QString::fromUtf8(text); }

QString controlText(const QJsonObject& dump, const char* name)
{
    return dump.value(QStringLiteral("controls")).toObject().value(QString::fromLatin1(name)).toString();
}

TEST(Keyboard, KeyStepTypesIntoTheFocusedControl)
{
    // type leaves the focus in EDIT1; the keys then edit what it holds.
    const DriverRun run =
        runDriverSteps({QStringLiteral("type EDIT1 12"), QStringLiteral("key Backspace"), QStringLiteral("key 5"),
                        QStringLiteral("key Home, 7"), QStringLiteral("dump")});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_EQ(run.lines.size(), 1);
    EXPECT_EQ(controlText(run.lines[0], "EDIT1"), QStringLiteral("715"));
}

QStringList lines(const char* steps) { return QString::fromUtf8(steps).split(QLatin1Char('|'), Qt::SkipEmptyParts); }

// The steps by key give the same lines as the steps by mouse, which give some.
void expectKeysPlayAsClicks(const char* keys, const char* clicks)
{
    SCOPED_TRACE(keys);
    const DriverRun byKey = runDriverSteps(lines(keys));
    const DriverRun byMouse = runDriverSteps(lines(clicks));
    EXPECT_EQ(byKey.exitCode, 0) << byKey.errors.toStdString();
    ASSERT_EQ(byMouse.exitCode, 0) << byMouse.errors.toStdString();
    ASSERT_FALSE(byMouse.lines.isEmpty());
    EXPECT_EQ(byKey.lines, byMouse.lines);
}

// A key does what the click it stands for does: the same dumps, step by step.
TEST(Keyboard, KeysPlayAsTheirClicksDo)
{
    struct Row {
        const char* keys;    // steps, "|" between them
        const char* clicks;  // the same game by mouse
    };
    const Row rows[] = {
        {"key F1|dump|key F2|dump|key F3|dump|key F4|dump|key F5|dump",
         "press BUTTON1|dump|press BUTTON2|dump|press BUTTON3|dump|press BUTTON4|dump|press BUTTON5|dump"},
        // Wherever the focus is.
        {"type EDIT1 4|key F4|dump|press BUTTON7|key F2|dump",
         "type EDIT1 4|press BUTTON4|dump|press BUTTON7|press BUTTON2|dump"},
        // Return in the count box makes the new problem from what it holds.
        {"type EDIT1 3|key Return|dump|key F1|key Return|dump",
         "type EDIT1 3|press BUTTON6|dump|press BUTTON1|press BUTTON6|dump"},
        // Keys pressed before the game handles any queue as a burst does.
        {"key F3, F1, F1, F5|dump", "burst BUTTON3 BUTTON1 BUTTON1 BUTTON5|dump"},
        // More chords than one key sequence holds are all pressed.
        {"key F1, F2, F3, F4, F5, F1|dump", "burst BUTTON1 BUTTON2 BUTTON3 BUTTON4 BUTTON5 BUTTON1|dump"},
        // Return anywhere else presses nothing, nor does Tab move the focus
        // on from the button that has it: Space presses that button again.
        {"press BUTTON2|key Return|dump|key Tab|key Space|dump", "press BUTTON2|dump|press BUTTON2|dump"},
        {"press BUTTON8|key Shift+Tab|key Space|dump", "press BUTTON8|press BUTTON8|dump"},
        // At start 問題作成 has the focus: Tab leaves it there, and Space
        // presses it.
        {"key Tab|key Space|dump|key Tab, Tab, Space|dump", "press BUTTON6|dump|press BUTTON6|dump"},
        // Return there presses it too, as it does once clicked.
        {"key Return|dump|key Return|dump", "press BUTTON6|dump|press BUTTON6|dump"},
        {"press BUTTON6|key Return|dump", "press BUTTON6|press BUTTON6|dump"},
    };
    for (const Row& row : rows)
        expectKeysPlayAsClicks(row.keys, row.clicks);
}

// The keys for a keyboard without function keys to hand: the digits 1 to 5
// play as Ｆ１ to Ｆ５ unless the count box has the focus, where they type as
// before; Ctrl+N makes a new problem from anywhere. Each as its click does.
TEST(Keyboard, LaptopKeysPlayAsTheirClicksDo)
{
    struct Row {
        const char* keys;
        const char* clicks;
    };
    const Row rows[] = {
        {"key 1|dump|key 2|dump|key 3|dump|key 4|dump|key 5|dump",
         "press BUTTON1|dump|press BUTTON2|dump|press BUTTON3|dump|press BUTTON4|dump|press BUTTON5|dump"},
        // From a button that has the focus, and queued as a burst.
        {"press BUTTON7|key 2|dump|key 5, 1, 1, 3|dump",
         "press BUTTON7|press BUTTON2|dump|burst BUTTON5 BUTTON1 BUTTON1 BUTTON3|dump"},
        // In the count box they are typed, and the count is what was typed.
        {"type EDIT1 1|key 2|key Return|dump|key 3, 4|dump", "type EDIT1 12|press BUTTON6|dump|type EDIT1 1234|dump"},
        // The other digits are no keys of the game's.
        {"key 6, 7, 8, 9, 0|dump", "dump"},
        {"key Ctrl+N|dump|press BUTTON3|key Ctrl+N|dump", "press BUTTON6|dump|press BUTTON3|press BUTTON6|dump"},
        {"type EDIT1 3|key Ctrl+N|dump|key F2|key Ctrl+N|dump",
         "type EDIT1 3|press BUTTON6|dump|press BUTTON2|press BUTTON6|dump"},
    };
    for (const Row& row : rows)
        expectKeysPlayAsClicks(row.keys, row.clicks);
}

// Ctrl+L puts the focus in the count box from anywhere, with what it holds
// selected: what is typed next replaces the count, and there the digits type
// and Return makes the problem, so a whole game needs no mouse.
TEST(Keyboard, CountBoxKeyGivesTheCountBoxTheFocus)
{
    struct Row {
        const char* keys;
        const char* clicks;
    };
    const Row rows[] = {
        {"key Ctrl+L|key 3|key Return|dump", "type EDIT1 3|press BUTTON6|dump"},
        {"key Ctrl+L|key 1, 2|dump|key Return|dump", "type EDIT1 12|dump|press BUTTON6|dump"},
        // From a button that has the focus, and after the count box had it.
        {"press BUTTON3|key Ctrl+L|key 4|key Enter|dump", "press BUTTON3|type EDIT1 4|press BUTTON6|dump"},
        {"type EDIT1 12|key F2|key Ctrl+L|key 5|dump", "type EDIT1 12|press BUTTON2|type EDIT1 5|dump"},
        // A game from start to end: a count, a new problem, the operations.
        {"key Ctrl+L|key 2|key Return|key F1, F2|key F7|dump",
         "type EDIT1 2|press BUTTON6|press BUTTON1|press BUTTON2|press BUTTON7|dump"},
    };
    for (const Row& row : rows)
        expectKeysPlayAsClicks(row.keys, row.clicks);
}

// Under a window manager, which keeps Alt+Space to itself, the context menu
// keys still reach the copy commands, from any focus.
TEST(Keyboard, ContextMenuKeysReachTheCopyCommands)
{
    QStringList rows;
    for (int row = 0; row < 26; ++row)
        rows << QString(80, QLatin1Char(' '));
    const QString textScreen = rows.join(QLatin1Char('\n'));
    struct Row {
        const char* steps;
        bool copied;
    };
    const Row cases[] = {
        {"key Shift+F10|key Y|key T|clipboard", true},
        {"key Menu|key Y, T|clipboard", true},
        {"type EDIT1 12|key Menu|key Y|key T|clipboard|dump", true},
        {"press BUTTON3|key Shift+F10|key Y, T|clipboard", true},
        {"key Shift+F10|key Escape|clipboard", false},
    };
    for (const Row& c : cases) {
        SCOPED_TRACE(c.steps);
        const DriverRun run = runDriverSteps(lines(c.steps));
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        ASSERT_GE(run.lines.size(), 1);
        const QJsonValue text = run.lines[0].value(QStringLiteral("text"));
        if (c.copied) {
            EXPECT_EQ(text.toString(), textScreen);
        } else {
            EXPECT_TRUE(text.isNull());
        }
        // The keys went to the menu, not to the count box.
        if (run.lines.size() > 1) {
            EXPECT_EQ(controlText(run.lines[1], "EDIT1"), QStringLiteral("12"));
        }
    }
}

TEST(Keyboard, BadKeyStepsStopTheDriver)
{
    const char* steps[] = {"key", "key  ", "key Frobnicate", "key Ctrl+", "key F1, Nothing"};
    for (const char* step : steps) {
        SCOPED_TRACE(step);
        const DriverRun run = runDriverSteps({QStringLiteral("dump"), utf8(step)});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.errors.contains(QStringLiteral("line 3: key takes a key sequence")))
            << run.errors.toStdString();
        EXPECT_TRUE(run.lines.isEmpty()) << "a bad script runs no step";
    }
}

}  // namespace
}  // namespace minaris::test
