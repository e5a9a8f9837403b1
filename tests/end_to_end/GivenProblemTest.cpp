// A puzzle passed on as its board, through the real minaris-script: --problem
// starts with it as a generation would have left it, written together or as
// the window shows it, 解答 shows a shortest solution of it, 問題作成 goes on
// with random ones, and the game menu's 問題をコピー puts the problem's board
// on the clipboard. A board that is no problem, the solved one among them,
// stops the driver before its window opens. 問題を貼り付け takes a problem
// from the real clipboard, the page's link with it too.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include "tests/support/ScriptRunner.h"

namespace minaris::test {
namespace {

QString utf8(const char* text) { return QString::fromUtf8(text); }

QStringList lines(const char* steps) { return utf8(steps).split(QLatin1Char('|'), Qt::SkipEmptyParts); }

QString controlText(const QJsonObject& dump, const char* name)
{
    return dump.value(QStringLiteral("controls")).toObject().value(QLatin1String(name)).toString();
}

QStringList problem(const char* board) { return {QStringLiteral("--problem"), QLatin1String(board)}; }

TEST(GivenProblem, StartsAsAGenerationLeavesItsBoard)
{
    struct Row {
        const char* board;
        const char* boardText;
        const char* shortest;
    };
    const Row rows[] = {
        {"218954367", "2 1 8 9 5 4 3 6 7 \r", "124513"},
        {"432156789", "4 3 2 1 5 6 7 8 9 \r", "1"},
        // As the window shows a board, blanks between the digits and after.
        {"2 1 8 9 5 4 3 6 7", "2 1 8 9 5 4 3 6 7 \r", "124513"},
        {"4 3 2 1 5 6 7 8 9 ", "4 3 2 1 5 6 7 8 9 \r", "1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.board);
        const DriverRun run = runDriverSteps(lines("dump|press BUTTON7|dump"), problem(row.board));
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        ASSERT_EQ(run.lines.size(), 2);
        const QJsonObject& start = run.lines[0];
        for (const char* history : {"TEXT11", "TEXT12", "TEXT13", "TEXT14"})
            EXPECT_EQ(controlText(start, history), QString(10, QLatin1Char(' '))) << history;
        EXPECT_EQ(controlText(start, "TEXT15"), QLatin1String(row.boardText));
        EXPECT_EQ(controlText(start, "TEXT17"), QStringLiteral(" 0"));
        EXPECT_EQ(controlText(start, "TEXT4"), QString());
        EXPECT_EQ(controlText(start, "TEXT5"), QString());
        EXPECT_EQ(controlText(start, "EDIT1"), QStringLiteral(" 6"));
        EXPECT_EQ(start.value(QStringLiteral("beeps")).toInt(), 0);
        EXPECT_EQ(controlText(run.lines[1], "TEXT5"), QLatin1String(row.shortest));
    }
}

TEST(GivenProblem, TheAnswerSolvesItAndNewProblemsAreRandomAfterwards)
{
    const DriverRun run =
        runDriverSteps(lines("press BUTTON1|press BUTTON4|press BUTTON2|press BUTTON5|press BUTTON1|press BUTTON3|dump|"
                             "press BUTTON8|dump|press BUTTON6|press BUTTON7|dump"),
                       problem("218954367"));
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_EQ(run.lines.size(), 3);
    EXPECT_EQ(controlText(run.lines[0], "TEXT17"), utf8(" 6   正解です"));
    EXPECT_EQ(run.lines[0].value(QStringLiteral("beeps")).toInt(), 1);
    // やり直し puts the given board back.
    EXPECT_EQ(controlText(run.lines[1], "TEXT15"), QStringLiteral("2 1 8 9 5 4 3 6 7 \r"));
    // 問題作成 scrambles with the count in the box, six operations.
    EXPECT_NE(controlText(run.lines[2], "TEXT15"), QStringLiteral("2 1 8 9 5 4 3 6 7 \r"));
    EXPECT_EQ(controlText(run.lines[2], "TEXT5").size(), 6);
}

TEST(GivenProblem, CopyProblemPutsTheProblemsBoardOnTheClipboardNotTheBoardPlayed)
{
    struct Row {
        QStringList arguments;
        const char* clipboard;
    };
    const Row rows[] = {
        // The driver's fixed clock makes this first problem.
        {{}, "672981534"},
        {problem("218954367"), "218954367"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.clipboard);
        const DriverRun run =
            runDriverSteps(lines("press BUTTON1|press BUTTON2|command 問題をコピー(&C)|clipboard"), row.arguments);
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        ASSERT_EQ(run.lines.size(), 1);
        EXPECT_EQ(run.lines[0].value(QStringLiteral("text")).toString(), QLatin1String(row.clipboard));
        EXPECT_EQ(run.lines[0].value(QStringLiteral("formats")).toArray(), QJsonArray{QStringLiteral("text/plain")});
    }
    // Given back, the copied board is the same problem.
    const DriverRun copied = runDriverSteps(lines("command 問題をコピー(&C)|clipboard"), problem("672981534"));
    ASSERT_EQ(copied.lines.size(), 1);
    EXPECT_EQ(copied.lines[0].value(QStringLiteral("text")).toString(), QStringLiteral("672981534"));
}

// The clipboard filled as a player's paste fills it (the driver's paste
// step puts the text there, then presses Ctrl+V in the count box).
TEST(GivenProblem, PasteTakesThePagesLinkFromTheClipboard)
{
    struct Row {
        const char* clipboard;
        const char* boardText;  // after the paste; the first problem's when refused
        const char* message;    // nullptr: none
    };
    const char* firstBoard = "6 7 2 9 8 1 5 3 4 \r";
    const char* noProblem =
        "クリップボードに問題がありません。問題は 1 から 9 の数字を一つずつ並べた九つの数字 (218954367) か、Web 版の ?problem= 付きのリンクです";
    const Row rows[] = {
        {"https://example.org/minaris/?problem=218954367&language=en", "2 1 8 9 5 4 3 6 7 \r", nullptr},
        {"https://example.org/minaris/?language=ja&problem=4+3+2+1+5+6+7+8+9", "4 3 2 1 5 6 7 8 9 \r", nullptr},
        {"https://example.org/minaris/?problem=123456789", firstBoard,
         "クリップボードの 1 2 3 4 5 6 7 8 9 は揃った盤面で、問題になりません"},
        {"https://example.org/minaris/?language=en", firstBoard, noProblem},
        {"https://example.org/minaris/?xproblem=218954367", firstBoard, noProblem},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.clipboard);
        QStringList steps{QStringLiteral("paste EDIT1 ") + utf8(row.clipboard),
                          QStringLiteral("command 問題を貼り付け(&V)"), QStringLiteral("dump")};
        // A placed problem is taken back as any new one is; after a refusal
        // there is nothing to take back.
        if (!row.message)
            steps << QStringLiteral("command 元に戻す(&U)") << QStringLiteral("dump");
        const DriverRun run = runDriverSteps(steps);
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        ASSERT_EQ(run.lines.size(), row.message ? 1 : 2);
        EXPECT_EQ(controlText(run.lines[0], "TEXT15"), utf8(row.boardText));
        const QJsonArray messages = run.lines[0].value(QStringLiteral("messages")).toArray();
        if (row.message) {
            ASSERT_EQ(messages.size(), 1);
            EXPECT_EQ(messages[0].toObject().value(QStringLiteral("text")).toString(), utf8(row.message));
        } else {
            EXPECT_TRUE(messages.isEmpty());
            EXPECT_EQ(controlText(run.lines[1], "TEXT15"), utf8(firstBoard));
        }
    }
}

TEST(GivenProblem, ABoardThatIsNoProblemStopsTheDriver)
{
    struct Row {
        const char* board;
        const char* error;
    };
    const Row rows[] = {
        {"213456789", "'213456789' cannot be a problem"},
        {"12345678", "'12345678' is not a board"},
        {"1234567890", "'1234567890' is not a board"},
        {"112345678", "'112345678' is not a board"},
        {"abcdefghi", "'abcdefghi' is not a board"},
        {"", "'' is not a board"},
        // Nothing to solve, written either way.
        {"123456789", "'123456789' cannot be a problem: it is the solved board"},
        {"1 2 3 4 5 6 7 8 9", "'1 2 3 4 5 6 7 8 9' cannot be a problem: it is the solved board"},
        {"2 1 8 9 5 4 3 6", "'2 1 8 9 5 4 3 6' is not a board"},
        {"2 1 8 9 5 4 3 6 7 1", "'2 1 8 9 5 4 3 6 7 1' is not a board"},
        {"2,1,8,9,5,4,3,6,7", "'2,1,8,9,5,4,3,6,7' is not a board"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.board);
        const DriverRun run = runDriverSteps(lines("dump"), problem(row.board));
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.lines.isEmpty());
        EXPECT_TRUE(run.errors.contains(QLatin1String(row.error))) << run.errors.toStdString();
    }
}

}  // namespace
}  // namespace minaris::test
