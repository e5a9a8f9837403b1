// The game menu through the real minaris-script: the hint and the shortest
// solution for the board on screen, undo and redo of the player's moves, the
// commands' states, their keys and their place in the event queue.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <array>
#include <ostream>

#include "tests/support/ScriptRunner.h"

static void PrintTo(const QJsonObject& object, std::ostream* out)
{
    *out << QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

namespace minaris::test {
namespace {

QString utf8(const char* text) { return QString::fromUtf8(text); }

// Steps written on one line, "|" between them.
QStringList lines(const char* steps) { return utf8(steps).split(QLatin1Char('|'), Qt::SkipEmptyParts); }

QList<QJsonObject> dumps(const DriverRun& run)
{
    QList<QJsonObject> found;
    for (const QJsonObject& line : run.lines) {
        if (line.contains(QStringLiteral("controls")))
            found << line;
    }
    return found;
}

QJsonObject controls(const QJsonObject& dump) { return dump.value(QStringLiteral("controls")).toObject(); }
QString controlText(const QJsonObject& dump, const char* name)
{
    return controls(dump).value(QString::fromLatin1(name)).toString();
}
int beeps(const QJsonObject& dump) { return dump.value(QStringLiteral("beeps")).toInt(-1); }

QStringList messageTexts(const QJsonObject& dump)
{
    QStringList texts;
    for (const QJsonValue& message : dump.value(QStringLiteral("messages")).toArray())
        texts << message.toObject().value(QStringLiteral("text")).toString();
    return texts;
}

// The start-up problem of the driver's fixed clock, and the shortest
// solution from it.
const char* const startBoard = "6 7 2 9 8 1 5 3 4 \r";
const char* const startShortest = "512452";

using Board = std::array<int, 9>;

Board parseBoard(const QString& shown)
{
    Board board{};
    for (std::size_t i = 0; i < 9 && 2 * i < std::size_t(shown.size()); ++i)
        board[i] = shown[qsizetype(2 * i)].digitValue();
    return board;
}

// The operations as runs of the row reversed, the fifth round the end.
void apply(Board& board, int operation)
{
    static const std::array<std::array<int, 4>, 5> runs = {
        {{0, 1, 2, 3}, {1, 2, 3, 4}, {4, 5, 6, 7}, {5, 6, 7, 8}, {7, 8, 0, 1}}};
    const std::array<int, 4>& run = runs[std::size_t(operation - 1)];
    std::swap(board[std::size_t(run[0])], board[std::size_t(run[3])]);
    std::swap(board[std::size_t(run[1])], board[std::size_t(run[2])]);
}

TEST(GameMenu, HintAndShortestSolutionForTheBoardOnScreen)
{
    struct Row {
        const char* label;
        const char* steps;  // before the two commands
        const char* hint;
        const char* shortest;
    };
    const Row rows[] = {
        // The solution's digits a blank apart, for a screen reader to say
        // them one by one.
        {"the start-up problem", "", "あと 6 手で揃います。次は Ｆ５", "最短 6 手: 5 1 2 4 5 2"},
        // 解答 shows the scramble reversed, 142513 here; the board on screen
        // after a move off the path is one move farther.
        {"after a move off the shortest path", "press BUTTON1", "あと 7 手で揃います。次は Ｆ１",
         "最短 7 手: 1 5 1 2 4 5 2"},
        {"after two moves along it", "press BUTTON5|press BUTTON1", "あと 4 手で揃います。次は Ｆ２",
         "最短 4 手: 2 4 5 2"},
        {"solved", "press BUTTON5|press BUTTON1|press BUTTON2|press BUTTON4|press BUTTON5|press BUTTON2",
         "揃っています", "揃っています"},
        {"after やり直し, the problem again", "press BUTTON3|press BUTTON3|press BUTTON1|press BUTTON8",
         "あと 6 手で揃います。次は Ｆ５", "最短 6 手: 5 1 2 4 5 2"},
        // A one-operation problem is solved by its answer, 4 here.
        {"a problem of one operation", "type EDIT1 1|press BUTTON6", "あと 1 手で揃います。次は Ｆ４", "最短 1 手: 4"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const DriverRun run =
            runDriverSteps(lines(row.steps) + lines("dump|command ヒント(&H)|command 最短解答(&S)|dump"));
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        const QList<QJsonObject> found = dumps(run);
        ASSERT_EQ(found.size(), 2);
        EXPECT_EQ(messageTexts(found[1]), QStringList({utf8(row.hint), utf8(row.shortest)}));
        // Each box is captioned as the window is.
        for (const QJsonValue& message : found[1].value(QStringLiteral("messages")).toArray())
            EXPECT_EQ(message.toObject().value(QStringLiteral("caption")).toString(), utf8("ミナリス"));
        // Asking changes nothing on screen and sounds nothing, solved or not.
        EXPECT_EQ(controls(found[1]), controls(found[0]));
        EXPECT_EQ(beeps(found[1]), beeps(found[0]));

        // The solution solves the board shown, and the hint is its first move.
        const QString shortest = utf8(row.shortest);
        const qsizetype colon = shortest.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        Board board = parseBoard(controlText(found[0], "TEXT15"));
        for (const QString& digit : shortest.mid(colon + 2).split(QLatin1Char(' ')))
            apply(board, digit.toInt());
        EXPECT_EQ(board, (Board{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_TRUE(utf8(row.hint).endsWith(QChar(0xFF10 + shortest[colon + 2].digitValue())));
    }
}

// Each state after undo or redo is the dump of the same game played without
// the move taken back; a sound already made stays made.
TEST(GameMenu, UndoAndRedoGiveTheGameWithoutTheMove)
{
    struct Row {
        const char* label;
        const char* with;     // steps, then one dump
        const char* without;  // the same game as it would be
        int extraBeeps;       // beeps that with made and without did not
    };
    const Row rows[] = {
        {"one move taken back", "press BUTTON1|command 元に戻す(&U)", "", 0},
        {"by its key", "press BUTTON1|press BUTTON3|key Ctrl+Z", "press BUTTON1", 0},
        {"from the menu by F10 and its letter", "press BUTTON4|key F10|key U", "", 0},
        // Past the five history rows: the row pushed out comes back.
        {"the seventh of seven moves",
         "press BUTTON1|press BUTTON2|press BUTTON3|press BUTTON4|press BUTTON5|press BUTTON1|press BUTTON3|key Ctrl+Z",
         "press BUTTON1|press BUTTON2|press BUTTON3|press BUTTON4|press BUTTON5|press BUTTON1", 0},
        {"all seven",
         "press BUTTON1|press BUTTON2|press BUTTON3|press BUTTON4|press BUTTON5|press BUTTON1|press BUTTON3|"
         "key Ctrl+Z, Ctrl+Z, Ctrl+Z, Ctrl+Z|key Ctrl+Z, Ctrl+Z, Ctrl+Z",
         "", 0},
        {"more undos than moves", "press BUTTON2|press BUTTON2|key Ctrl+Z, Ctrl+Z, Ctrl+Z", "", 0},
        {"after a retry, only the moves since", "press BUTTON2|press BUTTON8|press BUTTON3|press BUTTON4|key Ctrl+Z",
         "press BUTTON2|press BUTTON8|press BUTTON3", 0},
        {"the answer stays shown", "press BUTTON1|press BUTTON7|key Ctrl+Z", "press BUTTON7", 0},
        {"a changed count stays", "press BUTTON1|type EDIT1 3|press BUTTON2|key Ctrl+Z", "press BUTTON1|type EDIT1 3",
         0},
        // The solving move taken back: its message goes, its beep was heard.
        {"the solving move",
         "press BUTTON5|press BUTTON1|press BUTTON2|press BUTTON4|press BUTTON5|press BUTTON2|key Ctrl+Z",
         "press BUTTON5|press BUTTON1|press BUTTON2|press BUTTON4|press BUTTON5", 1},
        // A move after solving taken back: the message is back, silently.
        {"a move after solving",
         "press BUTTON5|press BUTTON1|press BUTTON2|press BUTTON4|press BUTTON5|press BUTTON2|press BUTTON3|key Ctrl+Z",
         "press BUTTON5|press BUTTON1|press BUTTON2|press BUTTON4|press BUTTON5|press BUTTON2", 0},
        // Redo makes the move again as its button did.
        {"redo", "press BUTTON1|press BUTTON3|key Ctrl+Z|command 再実行(&R)", "press BUTTON1|press BUTTON3", 0},
        {"redo by Ctrl+Y and Ctrl+Shift+Z",
         "press BUTTON1|press BUTTON3|key Ctrl+Z, Ctrl+Z|key Ctrl+Y|key Ctrl+Shift+Z", "press BUTTON1|press BUTTON3",
         0},
        {"redo past the history rows",
         "press BUTTON1|press BUTTON2|press BUTTON3|press BUTTON4|press BUTTON5|press BUTTON1|"
         "key Ctrl+Z, Ctrl+Z, Ctrl+Z|key Ctrl+Z, Ctrl+Z, Ctrl+Z|key Ctrl+Y, Ctrl+Y, Ctrl+Y|key Ctrl+Y, Ctrl+Y, Ctrl+Y",
         "press BUTTON1|press BUTTON2|press BUTTON3|press BUTTON4|press BUTTON5|press BUTTON1", 0},
        {"redo of the solving move says so and beeps again",
         "press BUTTON5|press BUTTON1|press BUTTON2|press BUTTON4|press BUTTON5|press BUTTON2|key Ctrl+Z|key Ctrl+Y",
         "press BUTTON5|press BUTTON1|press BUTTON2|press BUTTON4|press BUTTON5|press BUTTON2", 1},
        // A new move clears what could be made again.
        {"a move after undo", "press BUTTON1|key Ctrl+Z|press BUTTON2|key Ctrl+Y", "press BUTTON2", 0},
        {"redo after a new problem", "press BUTTON1|key Ctrl+Z|press BUTTON6|key Ctrl+Y", "press BUTTON6", 0},
        // A new problem and a retry are taken back as a move is: the problem
        // before comes back with its moves, and its answer as it was shown.
        {"undo after a new problem", "press BUTTON1|press BUTTON6|key Ctrl+Z", "press BUTTON1", 0},
        {"a new problem by Ctrl+N", "press BUTTON1|key Ctrl+N|key Ctrl+Z", "press BUTTON1", 0},
        {"a new problem by Return in the count box", "press BUTTON2|type EDIT1 3|key Return|command 元に戻す(&U)",
         "press BUTTON2|type EDIT1 3", 0},
        {"a new problem with the answer shown", "press BUTTON1|press BUTTON7|press BUTTON6|key F10|key U",
         "press BUTTON1|press BUTTON7", 0},
        {"two new problems", "press BUTTON1|press BUTTON6|press BUTTON2|press BUTTON6|key Ctrl+Z, Ctrl+Z, Ctrl+Z",
         "press BUTTON1", 0},
        {"a new problem made again", "press BUTTON3|press BUTTON6|press BUTTON4|key Ctrl+Z, Ctrl+Z|key Ctrl+Y, Ctrl+Y",
         "press BUTTON3|press BUTTON6|press BUTTON4", 0},
        {"undo after a retry", "press BUTTON1|press BUTTON3|press BUTTON7|press BUTTON8|key Ctrl+Z",
         "press BUTTON1|press BUTTON3|press BUTTON7", 0},
        {"a retry made again", "press BUTTON1|press BUTTON8|key Ctrl+Z|key Ctrl+Y", "press BUTTON1|press BUTTON8", 0},
        {"the solving move after a new problem taken back",
         "press BUTTON5|press BUTTON1|press BUTTON2|press BUTTON4|press BUTTON5|press BUTTON6|key Ctrl+Z|press BUTTON2",
         "press BUTTON5|press BUTTON1|press BUTTON2|press BUTTON4|press BUTTON5|press BUTTON2", 0},
        {"redo after a retry", "press BUTTON1|key Ctrl+Z|press BUTTON8|key Ctrl+Y", "press BUTTON8", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const DriverRun with = runDriverSteps(lines(row.with) + lines("dump"));
        const DriverRun without = runDriverSteps(lines(row.without) + lines("dump"));
        EXPECT_EQ(with.exitCode, 0) << with.errors.toStdString();
        const QList<QJsonObject> withDumps = dumps(with);
        const QList<QJsonObject> withoutDumps = dumps(without);
        ASSERT_EQ(withDumps.size(), 1);
        ASSERT_EQ(withoutDumps.size(), 1);
        const QJsonObject& a = withDumps[0];
        const QJsonObject& b = withoutDumps[0];
        EXPECT_EQ(controls(a), controls(b));
        EXPECT_EQ(beeps(a), beeps(b) + row.extraBeeps);
        EXPECT_TRUE(messageTexts(a).isEmpty());
    }
}

QJsonObject command(const char* text, bool enabled, QStringList keys = {})
{
    QJsonObject item{{QStringLiteral("text"), utf8(text)}, {QStringLiteral("enabled"), enabled}};
    if (!keys.isEmpty())
        item.insert(QStringLiteral("keys"), QJsonArray::fromStringList(keys));
    return item;
}

QJsonObject listing(bool undo, bool redo)
{
    return {{QStringLiteral("commands"),
             QJsonArray{command("ヒント(&H)", true), command("最短解答(&S)", true), command("盤面を読む(&B)", true),
                        QStringLiteral("-"), command("解答(&A)", true, {QStringLiteral("F7")}),
                        command("やり直し(&T)", true, {QStringLiteral("F8")}), QStringLiteral("-"),
                        command("元に戻す(&U)", undo, {QStringLiteral("Ctrl+Z")}),
                        command("再実行(&R)", redo, {QStringLiteral("Ctrl+Y"), QStringLiteral("Ctrl+Shift+Z")}),
                        QStringLiteral("-"), command("最短 4 手の問題", true), command("最短 8 手の問題", true),
                        command("最短 12 手の問題", true), command("最短 16 手の問題", true), QStringLiteral("-"),
                        command("問題をコピー(&C)", true), command("問題を貼り付け(&V)", true), QStringLiteral("-"),
                        command("遊び方(&P)", true)}}};
}

// The whole state in one message box, for a player who hears the window
// rather than sees it: the board, the count and the order pressed as the
// labels show them, and whether it is solved.
TEST(GameMenu, ReadingTheBoardTellsItAllInOneMessage)
{
    auto spaced = [](QString digits) {
        digits.remove(QLatin1Char(' ')).remove(QLatin1Char('\r'));
        QStringList each;
        for (QChar digit : digits)
            each << QString(digit);
        return each.join(QLatin1Char(' '));
    };
    struct Row {
        const char* steps;
        bool solved;
    };
    const Row rows[] = {
        {"", false},
        {"press BUTTON5|key F1", false},
        {"press BUTTON5|press BUTTON1|press BUTTON2|press BUTTON4|press BUTTON5|press BUTTON2", true},
        {"press BUTTON5|key F1|press BUTTON8", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.steps);
        const DriverRun run = runDriverSteps(lines(row.steps) + lines("dump|command 盤面を読む(&B)|dump"));
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        const QList<QJsonObject> found = dumps(run);
        ASSERT_EQ(found.size(), 2);
        const QString order = controlText(found[0], "TEXT4");
        QString count = controlText(found[0], "TEXT17");
        count = count.left(count.indexOf(utf8("正解です"))).trimmed();
        const QString expected = utf8("盤面 ") + spaced(controlText(found[0], "TEXT15")) + utf8("、変換回数 ") + count +
            utf8("、操作順序 ") + (order.isEmpty() ? utf8("なし") : spaced(order)) +
            (row.solved ? utf8("、最短の ") + count + utf8(" 手で正解") : utf8("、まだ揃っていません"));
        EXPECT_EQ(messageTexts(found[1]), QStringList{expected});
        if (row.solved) {
            EXPECT_TRUE(expected.startsWith(utf8("盤面 1 2 3 4 5 6 7 8 9、変換回数 6、"))) << expected.toStdString();
        }
        EXPECT_EQ(controls(found[1]), controls(found[0]));
        EXPECT_EQ(beeps(found[1]), beeps(found[0]));
    }
}

TEST(GameMenu, UndoAndRedoAreGreyedWithNothingToTakeBackOrRedo)
{
    struct Row {
        const char* steps;
        bool undo, redo;
    };
    const Row rows[] = {
        {"", false, false},
        {"press BUTTON1", true, false},
        {"press BUTTON1|key Ctrl+Z", false, true},
        {"press BUTTON1|press BUTTON2|key Ctrl+Z", true, true},
        {"press BUTTON1|key Ctrl+Z|press BUTTON3", true, false},
        {"press BUTTON1|key Ctrl+Z|key Ctrl+Y", true, false},
        {"press BUTTON1|press BUTTON2|key Ctrl+Z|press BUTTON6", true, false},
        {"press BUTTON1|press BUTTON2|key Ctrl+Z|press BUTTON8", true, false},
        {"press BUTTON6", true, false},
        {"press BUTTON6|key Ctrl+Z", false, true},
        {"press BUTTON1|press BUTTON6|key Ctrl+Z", true, true},
        {"press BUTTON8|key Ctrl+Z|key Ctrl+Y", true, false},
        // Nothing else touches them.
        {"press BUTTON1|press BUTTON2|key Ctrl+Z|press BUTTON7|type EDIT1 4|command ヒント(&H)", true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.steps);
        const DriverRun run = runDriverSteps(lines(row.steps) + lines("commands"));
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        ASSERT_FALSE(run.lines.isEmpty());
        // A message box shown is reported after the listing, on the way out.
        EXPECT_EQ(run.lines.front(), listing(row.undo, row.redo));
    }
}

TEST(GameMenu, BadCommandStepsStopTheDriver)
{
    struct Row {
        const char* steps;
        const char* error;
    };
    const Row rows[] = {
        {"command 元に戻す(&U)", "line 2: game menu command 元に戻す(&U) is disabled"},
        {"command 再実行(&R)", "line 2: game menu command 再実行(&R) is disabled"},
        {"press BUTTON1|press BUTTON8|command 再実行(&R)", "line 4: game menu command 再実行(&R) is disabled"},
        {"command ヘルプ(&H)", "line 2: no game menu command ヘルプ(&H)"},
        // The system menu's commands are not the game menu's, nor the other way.
        {"command 閉じる(&C)", "line 2: no game menu command 閉じる(&C)"},
        {"choose ヒント(&H)", "line 2: no menu command ヒント(&H)"},
        {"command", "line 2: command takes a text"},
        {"commands now", "line 2: commands takes no operand"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.steps);
        const DriverRun run = runDriverSteps(lines(row.steps));
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.errors.contains(utf8(row.error))) << run.errors.toStdString();
    }
}

// In the count box Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z edit the count, as in
// every text field; the game's moves stay. F10 still opens the game menu there.
TEST(GameMenu, EditKeysInTheCountBoxAreTheBoxsOwn)
{
    const DriverRun run = runDriverSteps(lines("press BUTTON1|type EDIT1 12|dump|key Ctrl+Z|dump|key Ctrl+Y|dump|"
                                               "key Ctrl+Shift+Z|dump|key F10|key U|dump"));
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QList<QJsonObject> found = dumps(run);
    ASSERT_EQ(found.size(), 5);
    const char* const counts[] = {"12", " 6", "12", "12", "12"};
    for (qsizetype i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(controlText(found[i], "EDIT1"), utf8(counts[i]));
        EXPECT_EQ(controlText(found[i], "TEXT4"), QStringLiteral("1"));
        EXPECT_EQ(controlText(found[i], "TEXT17"), QStringLiteral(" 1"));
    }
    EXPECT_EQ(controlText(found[4], "EDIT1"), QStringLiteral("12"));
    EXPECT_EQ(controlText(found[4], "TEXT4"), QString());
    EXPECT_EQ(controlText(found[4], "TEXT15"), utf8(startBoard));
}

// The game menu's problems by distance: placed as a given problem is, exactly
// that many moves from solved, solved by their answer in that many, and taken
// back to the game before them.
TEST(GameMenu, ProblemsOfAChosenDistance)
{
    for (int distance : {4, 8, 12, 16}) {
        SCOPED_TRACE(distance);
        const QString item = utf8("command 最短 ") + QString::number(distance) + utf8(" 手の問題");
        const DriverRun run =
            runDriverSteps(lines("press BUTTON1") << item
                                                  << lines("dump|command 最短解答(&S)|press BUTTON7|dump|"
                                                           "key Ctrl+Z|dump"));
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        const QList<QJsonObject> found = dumps(run);
        ASSERT_EQ(found.size(), 3);
        for (const char* history : {"TEXT11", "TEXT12", "TEXT13", "TEXT14"})
            EXPECT_EQ(controlText(found[0], history), QString(10, QLatin1Char(' '))) << history;
        EXPECT_EQ(controlText(found[0], "TEXT17"), QStringLiteral(" 0"));
        EXPECT_EQ(controlText(found[0], "TEXT4"), QString());
        EXPECT_EQ(controlText(found[0], "TEXT5"), QString());
        EXPECT_EQ(beeps(found[0]), 0);
        const QStringList messages = messageTexts(found[1]);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(utf8("最短 ") + QString::number(distance) + utf8(" 手: ")))
            << messages[0].toStdString();
        const QString answer = controlText(found[1], "TEXT5");
        EXPECT_EQ(answer.size(), distance);

        const DriverRun before = runDriverSteps(lines("press BUTTON1|dump"));
        ASSERT_EQ(dumps(before).size(), 1);
        EXPECT_EQ(controls(found[2]), controls(dumps(before)[0]));

        QStringList solving = lines("press BUTTON1") << item;
        for (QChar digit : answer)
            solving << QStringLiteral("press BUTTON") + digit;
        const DriverRun solved = runDriverSteps(solving << QStringLiteral("dump"));
        ASSERT_EQ(dumps(solved).size(), 1);
        EXPECT_EQ(controlText(dumps(solved)[0], "TEXT17"),
                  QLatin1Char(' ') + QString::number(distance) + utf8("   正解です"));
        EXPECT_EQ(beeps(dumps(solved)[0]), 1);
    }
}

// Keys pressed before the game handles any are queued with the clicks, in
// order, and each command runs in a wait of its own after the work before it:
// an undo pressed behind a move takes that move back, though it was greyed
// when pressed, and an undo behind 問題作成 takes that problem back.
TEST(GameMenu, CommandsQueueWithTheClicks)
{
    struct Row {
        const char* keys;
        const char* clicks;
    };
    const Row rows[] = {
        {"key F1, Ctrl+Z|dump", "dump"},
        {"key F1, F2, Ctrl+Z, F3|dump", "press BUTTON1|press BUTTON3|dump"},
        {"key F1, F2, Ctrl+Z, Ctrl+Z|key Ctrl+Y|dump", "press BUTTON1|dump"},
        {"key F1, F2, Ctrl+Z, Ctrl+Y|dump", "press BUTTON1|press BUTTON2|dump"},
        {"press BUTTON6|key F1, Space, Ctrl+Z, F3|dump", "press BUTTON6|press BUTTON1|press BUTTON3|dump"},
        {"key F2, Ctrl+Z, Ctrl+Y, F10|key H|dump", "press BUTTON2|command ヒント(&H)|dump"},
        // 解答 and やり直し by their keys and from the menu are their buttons'
        // clicks, in their turn.
        {"key F1, F7, F2, F8, F3|dump", "press BUTTON1|press BUTTON7|press BUTTON2|press BUTTON8|press BUTTON3|dump"},
        {"key F4, F7, F8, Ctrl+Z|dump", "press BUTTON4|press BUTTON7|dump"},
        {"key F5|command 解答(&A)|key F3|command やり直し(&T)|dump",
         "press BUTTON5|press BUTTON7|press BUTTON3|press BUTTON8|dump"},
        {"key F2, F10|key A|key F10|key T|dump", "press BUTTON2|press BUTTON7|press BUTTON8|dump"},
        {"type EDIT1 3|key F7|dump", "type EDIT1 3|press BUTTON7|dump"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.keys);
        const DriverRun byKeys = runDriverSteps(lines(row.keys));
        const DriverRun byClicks = runDriverSteps(lines(row.clicks));
        EXPECT_EQ(byKeys.exitCode, 0) << byKeys.errors.toStdString();
        ASSERT_EQ(dumps(byClicks).size(), 1);
        EXPECT_EQ(dumps(byKeys), dumps(byClicks));
    }
}

// Commands wait apart from the 64 places of the buttons' events, and have 64
// places of their own: a queue full of one kind still takes the other, and
// each runs in its turn.
TEST(GameMenu, CommandsAndClicksHaveSixtyFourPlacesEach)
{
    auto times = [](int count, const char* what) {
        QStringList repeated;
        for (int i = 0; i < count; ++i)
            repeated << utf8(what);
        return repeated;
    };
    struct Row {
        const char* label;
        QStringList keys;
        QStringList clicks;
    };
    const Row rows[] = {
        {"64 undos, then three moves",
         {QStringLiteral("key ") + (times(64, "Ctrl+Z") + times(3, "F1")).join(", ")},
         times(3, "press BUTTON1")},
        // The 65th move is dropped; the undo behind them all takes back the 64th.
        {"65 moves, then an undo and a move",
         {QStringLiteral("key ") + (times(65, "F2") + times(1, "Ctrl+Z") + times(1, "F3")).join(", ")},
         times(63, "press BUTTON2")},
        // The 65th undo is dropped: the 65th move stays.
        {"65 moves one at a time, then 65 undos",
         times(65, "press BUTTON4") << QStringLiteral("key ") + times(65, "Ctrl+Z").join(", "),
         times(1, "press BUTTON4")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const DriverRun byKeys = runDriverSteps(row.keys + times(1, "dump"));
        const DriverRun byClicks = runDriverSteps(row.clicks + times(1, "dump"));
        EXPECT_EQ(byKeys.exitCode, 0) << byKeys.errors.toStdString();
        ASSERT_EQ(dumps(byClicks).size(), 1);
        EXPECT_EQ(dumps(byKeys), dumps(byClicks));
    }
}

}  // namespace
}  // namespace minaris::test
