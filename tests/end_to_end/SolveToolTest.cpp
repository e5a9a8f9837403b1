// minaris-solve as a user runs it: what it prints, where, and its exit code.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "tests/support/ProcessRun.h"

namespace minaris::test {
namespace {

struct ToolRun {
    int exitCode = -1;
    QString output;
    QString errors;
};

ToolRun runSolve(const QStringList& arguments, const QByteArray& input = {})
{
    const ProcessRun run =
        runProcess(QStringLiteral(MINARIS_SOLVE), arguments, {.standardInput = input, .timeoutMs = 30000});
    return {run.exitCode, QString::fromUtf8(run.output), QString::fromUtf8(run.errors)};
}

TEST(SolveTool, PrintsTheShortestSolutionAndItsLength)
{
    struct Case {
        const char* board;
        const char* output;
    };
    const Case cases[] = {
        {"218954367", "124513 (6 moves)\n"},
        {"432156789", "1 (1 move)\n"},
        {"138245796", "1432132134325435 (16 moves)\n"},
        {"123456789", "solved already (0 moves)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        const ToolRun run = runSolve({QString::fromLatin1(c.board)});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.output, QString::fromLatin1(c.output));
        EXPECT_TRUE(run.errors.isEmpty()) << run.errors.toStdString();
    }
}

TEST(SolveTool, TableCountsTheBoardsAtEachDistance)
{
    const ToolRun run = runSolve({QStringLiteral("--table")});
    EXPECT_EQ(run.exitCode, 0);
    const QStringList lines = run.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 19) << run.output.toStdString();
    EXPECT_EQ(lines[1].simplified(), QStringLiteral("0 1"));
    EXPECT_EQ(lines[12].simplified(), QStringLiteral("11 35826"));
    EXPECT_EQ(lines[17].simplified(), QStringLiteral("16 12"));
    EXPECT_EQ(lines[18].simplified(), QStringLiteral("total 181440"));
}

TEST(SolveTool, BadBoardsAndArgumentsAreErrorsOnStandardError)
{
    struct Case {
        QStringList arguments;
        const char* says;
    };
    const Case cases[] = {
        {{QStringLiteral("213456789")}, "cannot be solved"},
        {{QStringLiteral("219854367")}, "cannot be solved"},
        {{QStringLiteral("123456788")}, "is not a board"},
        {{QStringLiteral("12345678")}, "is not a board"},
        {{QStringLiteral("1234567890")}, "is not a board"},
        {{QStringLiteral("12345678x")}, "is not a board"},
        {{QStringLiteral("")}, "is not a board"},
        // Control characters shown escaped, so that none can hide or rewrite
        // the message; a long board shown by its start and its length.
        {{QStringLiteral("2189\t54367")}, "minaris-solve: 2189\\x0954367 is not a board"},
        {{QStringLiteral("218954367\x1b[2K")}, "minaris-solve: 218954367\\x1B[2K is not a board"},
        {{QString(2000, QLatin1Char('1'))}, "minaris-solve: 1111111111111111... (2000 bytes) is not a board"},
        {{}, "usage:"},
        {{QStringLiteral("--tables")}, "unknown option --tables"},
        {{QStringLiteral("123456789"), QStringLiteral("--table")}, "unknown option --table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const ToolRun run = runSolve(c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.output.isEmpty()) << run.output.toStdString();
        EXPECT_TRUE(run.errors.contains(QString::fromLatin1(c.says))) << run.errors.toStdString();
        EXPECT_LT(run.errors.size(), 2048) << "a long board is not echoed whole";
    }
}

// Boards as arguments and, for "-", from standard input: one line each in the
// order given, a bad board's error on its own line and on standard error, and
// exit code 2 at the end when any was bad. A line ends at a line feed, with or
// without a carriage return before it; control characters in an error are
// shown escaped, and a line past 1 KB by its start and its length.
TEST(SolveTool, ManyBoardsAreAnsweredALineEachInOrder)
{
    using namespace std::string_literals;
    const char* unreachable =
        "213456789 cannot be solved: the operations make only even arrangements of the digits, and this one is odd";
    const std::string notABoard = " is not a board: it must be the nine digits 1 to 9, each once";
    const std::string ones1024(1024, '1');
    const struct {
        const char* label;
        QStringList arguments;
        std::string input;
        int exitCode;
        std::vector<std::string> lines;
        int errors;
    } cases[] = {
        {"arguments",
         {"218954367", "123456789", "432156789"},
         "",
         0,
         {"124513 (6 moves)", "solved already (0 moves)", "1 (1 move)"},
         0},
        {"standard input", {"-"}, "218954367\n138245796\n", 0, {"124513 (6 moves)", "1432132134325435 (16 moves)"}, 0},
        {"standard input without its last line end",
         {"-"},
         "432156789\n218954367",
         0,
         {"1 (1 move)", "124513 (6 moves)"},
         0},
        {"standard input among arguments",
         {"432156789", "-", "123456789"},
         "218954367\n",
         0,
         {"1 (1 move)", "124513 (6 moves)", "solved already (0 moves)"},
         0},
        {"bad boards keep their lines",
         {"218954367", "213456789", "-"},
         "12345678\n\n432156789\n",
         2,
         {"124513 (6 moves)", unreachable, "12345678 is not a board: it must be the nine digits 1 to 9, each once",
          " is not a board: it must be the nine digits 1 to 9, each once", "1 (1 move)"},
         3},
        {"one bad board on standard input", {"-"}, "213456789\n", 2, {unreachable}, 1},
        {"nothing on standard input", {"-"}, "", 0, {}, 0},
        {"a NUL in a line",
         {"-"},
         "218954367\0\n\0\n432156789\n"s,
         2,
         {"218954367\\x00" + notABoard, "\\x00" + notABoard, "1 (1 move)"},
         2},
        {"control characters in lines",
         {"-"},
         "2189\r54367\n\x1b[2J\t\n\x7f\xc2\x85\xc2\xa0\n",
         2,
         {"2189\\x0D54367" + notABoard, "\\x1B[2J\\x09" + notABoard, "\\x7F\\xC2\\x85\xc2\xa0" + notABoard},
         3},
        {"lines ending in a carriage return and a line feed",
         {"-"},
         "218954367\r\n213456789\r\n\r\n432156789\r",
         2,
         {"124513 (6 moves)", unreachable, notABoard, "1 (1 move)"},
         2},
        {"long lines",
         {"-"},
         ones1024 + "\n" + ones1024 + "\r\n" + ones1024 + "2\n" + std::string(5'000'000, '\0') + "\n218954367\n",
         2,
         {ones1024 + notABoard, ones1024 + notABoard, "1111111111111111... (1025 bytes)" + notABoard,
          "\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00... (5000000 bytes)" +
              notABoard,
          "124513 (6 moves)"},
         4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const ToolRun run = runSolve(c.arguments, QByteArray::fromStdString(c.input));
        EXPECT_EQ(run.exitCode, c.exitCode);
        std::vector<std::string> lines;
        for (const QString& line : run.output.split(QLatin1Char('\n')))
            lines.push_back(line.toStdString());
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "") << "every line ends";
        lines.pop_back();
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(run.errors.count(QStringLiteral("minaris-solve: ")), c.errors) << run.errors.toStdString();
        // Standard error holds the same errors as their lines, and nothing else.
        std::string errors;
        for (const std::string& line : lines) {
            if (line.find(" is not a board: ") != std::string::npos ||
                line.find(" cannot be solved: ") != std::string::npos)
                errors += "minaris-solve: " + line + "\n";
        }
        EXPECT_EQ(run.errors.toStdString(), errors);
    }
}

// Whatever feeds boards through a pipe may wait for each answer before it
// sends the next: every answer comes out while the input is still open.
TEST(SolveTool, AnswersEachLineOfAPipeAsItComes)
{
    QProcess solve;
    solve.start(QStringLiteral(MINARIS_SOLVE), {QStringLiteral("-")});
    ASSERT_TRUE(solve.waitForStarted(30000));
    const auto answerTo = [&solve](const char* line) {
        solve.write(line);
        QByteArray answer;
        while (!answer.endsWith('\n') && solve.state() == QProcess::Running) {
            if (!solve.waitForReadyRead(10000))
                break;
            answer += solve.readAllStandardOutput();
        }
        return answer.toStdString();
    };
    EXPECT_EQ(answerTo("218954367\n"), "124513 (6 moves)\n");
    EXPECT_EQ(answerTo("213456789\r\n"),
              "213456789 cannot be solved: the operations make only even arrangements of the "
              "digits, and this one is odd\n");
    EXPECT_EQ(answerTo("432156789\n"), "1 (1 move)\n");
    solve.closeWriteChannel();
    ASSERT_TRUE(solve.waitForFinished(30000));
    EXPECT_EQ(solve.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(solve.exitCode(), 2);
    EXPECT_TRUE(solve.readAllStandardOutput().isEmpty());
}

TEST(SolveTool, HelpGoesToStandardOutput)
{
    const ToolRun run = runSolve({QStringLiteral("--help")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.output.startsWith(QStringLiteral("usage: minaris-solve BOARD\n")));
    EXPECT_TRUE(run.errors.isEmpty());
}

}  // namespace
}  // namespace minaris::test
