// The whole program as a player meets it: minaris-script drives the real
// window with mouse and key events, and the tests read back what its dumps,
// exit code and screenshots show.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <utility>

#include "tests/support/ScriptRunner.h"

// Failures show texts and dumps as they read, not as bytes.
static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
static void PrintTo(const QJsonObject& object, std::ostream* out)
{
    *out << QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

namespace minaris::test {
namespace {

// Every run fixes the time of day, which seeds the problem, so runs repeat.
const QString fixedClock = QStringLiteral("clock 12:34:56");

QString utf8(const char* text) { return QString::fromUtf8(text); }

const QString tenBlanks(10, QLatin1Char(' '));
const QString solvedText = QStringLiteral("1 2 3 4 5 6 7 8 9 \r");
const QStringList historyLabels = {QStringLiteral("TEXT11"), QStringLiteral("TEXT12"), QStringLiteral("TEXT13"),
                                   QStringLiteral("TEXT14"), QStringLiteral("TEXT15")};

struct ScriptRun {
    int exitCode = -1;
    QList<QJsonObject> dumps;
    std::optional<QJsonArray> closingMessages;  // the line written for messages no dump showed
    QString errors;
};

ScriptRun runInput(const QByteArray& input)
{
    const DriverRun driver = runDriver(input);
    ScriptRun run;
    run.exitCode = driver.exitCode;
    run.errors = driver.errors;
    for (const QJsonObject& object : driver.lines) {
        if (object.contains(QStringLiteral("controls")))
            run.dumps << object;
        else
            run.closingMessages = object.value(QStringLiteral("messages")).toArray();
    }
    return run;
}

ScriptRun runSteps(const QStringList& steps)
{
    return runInput((QStringList{fixedClock} + steps).join(QLatin1Char('\n')).toUtf8() + '\n');
}

QString text(const QJsonObject& dump, const QString& name)
{
    const QJsonValue value = dump.value(QStringLiteral("controls")).toObject().value(name);
    EXPECT_TRUE(value.isString()) << "no control " << name.toStdString() << " in the dump";
    return value.toString();
}

int beeps(const QJsonObject& dump) { return dump.value(QStringLiteral("beeps")).toInt(-1); }
QJsonArray messages(const QJsonObject& dump) { return dump.value(QStringLiteral("messages")).toArray(); }

// The board as the test keeps it for itself, to check the program's moves
// against an independent account of the operations.
using Board = std::array<int, 9>;

std::optional<Board> parseBoard(const QString& shown)
{
    if (shown.size() != 19 || shown.back() != QLatin1Char('\r'))
        return std::nullopt;
    Board board{};
    for (int i = 0; i < 9; ++i) {
        const QChar digit = shown[2 * i];
        if (digit < QLatin1Char('1') || digit > QLatin1Char('9') || shown[2 * i + 1] != QLatin1Char(' '))
            return std::nullopt;
        board[std::size_t(i)] = digit.digitValue();
    }
    Board sorted = board;
    std::sort(sorted.begin(), sorted.end());
    if (sorted != Board{1, 2, 3, 4, 5, 6, 7, 8, 9})
        return std::nullopt;
    return board;
}

QString boardText(const Board& board)
{
    QString shown;
    for (int digit : board)
        shown += QString::number(digit) + QLatin1Char(' ');
    return shown + QLatin1Char('\r');
}

bool isSolved(const Board& board) { return board == Board{1, 2, 3, 4, 5, 6, 7, 8, 9}; }

void apply(Board& board, int operation)
{
    const auto reverse = [&board](std::size_t first, std::size_t last) {
        std::reverse(board.begin() + first, board.begin() + last + 1);
    };
    switch (operation) {
    case 1: reverse(0, 3); break;
    case 2: reverse(1, 4); break;
    case 3: reverse(4, 7); break;
    case 4: reverse(5, 8); break;
    case 5:
        std::swap(board[0], board[8]);
        std::swap(board[1], board[7]);
        break;
    default: ADD_FAILURE() << "no operation " << operation;
    }
}

bool isAnswerDigits(const QString& digits)
{
    return std::all_of(digits.begin(), digits.end(),
                       [](QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('5'); });
}

Board applyAll(Board board, const QString& digits)
{
    for (QChar digit : digits)
        apply(board, digit.digitValue());
    return board;
}

QStringList pressesFor(const QString& digits)
{
    QStringList steps;
    for (QChar digit : digits)
        steps << QStringLiteral("press BUTTON") + digit;
    return steps;
}

// The start-up problem's board and answer, read once for the tests that play it.
struct StartProblem {
    QString text;
    Board board{};
    QString answer;
};

const StartProblem& startProblem()
{
    static const StartProblem problem = [] {
        StartProblem p;
        const ScriptRun run = runSteps({QStringLiteral("press BUTTON7"), QStringLiteral("dump")});
        if (run.dumps.size() != 1) {
            ADD_FAILURE() << "no dump of the start-up problem";
            return p;
        }
        p.text = text(run.dumps[0], QStringLiteral("TEXT15"));
        p.answer = text(run.dumps[0], QStringLiteral("TEXT5"));
        if (const std::optional<Board> board = parseBoard(p.text))
            p.board = *board;
        return p;
    }();
    return problem;
}

TEST(EndToEnd, StartUpShowsAFreshUnsolvedProblemAndTheFixedCaptions)
{
    const ScriptRun run = runSteps({QStringLiteral("dump")});
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.dumps.size(), 1);
    const QJsonObject& dump = run.dumps[0];

    EXPECT_EQ(dump.value(QStringLiteral("controls")).toObject().size(), 22);
    EXPECT_EQ(beeps(dump), 0);
    EXPECT_TRUE(messages(dump).isEmpty());
    EXPECT_FALSE(run.closingMessages.has_value());

    const std::pair<const char*, const char*> shown[] = {
        {"TEXT1", "ミナリス　2003/02/10"},
        {"TEXT2", "１  2  3  4  5  6  7  8  9"},
        {"TEXT3", "support.minaris.puzzle@example.invalid"},
        {"TEXT16", "変換回数"},
        {"TEXT18", " 操作順序"},
        {"BUTTON1", "Ｆ１"},
        {"BUTTON2", "Ｆ２"},
        {"BUTTON3", "Ｆ３"},
        {"BUTTON4", "Ｆ４"},
        {"BUTTON5", "Ｆ５"},
        {"BUTTON6", "問題作成"},
        {"BUTTON7", "解答"},
        {"BUTTON8", "やり直し"},
        {"EDIT1", " 6"},
        {"TEXT17", " 0"},
        {"TEXT11", "          "},
        {"TEXT12", "          "},
        {"TEXT13", "          "},
        {"TEXT14", "          "},
        {"TEXT4", ""},
        {"TEXT5", ""},
    };
    for (const auto& [name, expected] : shown) {
        SCOPED_TRACE(name);
        EXPECT_EQ(text(dump, QString::fromLatin1(name)), utf8(expected));
    }

    const QString board = text(dump, QStringLiteral("TEXT15"));
    const std::optional<Board> parsed = parseBoard(board);
    ASSERT_TRUE(parsed.has_value()) << "not a board: " << board.toStdString();
    EXPECT_FALSE(isSolved(*parsed));
}

TEST(EndToEnd, SameClockGivesTheSameGame)
{
    const QStringList steps = {QStringLiteral("dump"), QStringLiteral("press BUTTON7"), QStringLiteral("press BUTTON3"),
                               QStringLiteral("dump"), QStringLiteral("press BUTTON6"), QStringLiteral("press BUTTON7"),
                               QStringLiteral("dump")};
    const ScriptRun first = runSteps(steps);
    const ScriptRun second = runSteps(steps);
    ASSERT_EQ(first.dumps.size(), 3);
    EXPECT_EQ(first.dumps, second.dumps);
}

// Plays the answer one press at a time and follows every press with the
// board the operations should give, the history, the count and the record.
TEST(EndToEnd, PlayingTheAnswerSolvesTheProblem)
{
    const StartProblem& problem = startProblem();
    ASSERT_FALSE(problem.answer.isEmpty());
    ASSERT_TRUE(isAnswerDigits(problem.answer)) << problem.answer.toStdString();
    ASSERT_TRUE(isSolved(applyAll(problem.board, problem.answer))) << "the answer does not solve the shown board";

    QStringList steps = {QStringLiteral("press BUTTON7"), QStringLiteral("dump")};
    for (const QString& press : pressesFor(problem.answer))
        steps << press << QStringLiteral("dump");
    const ScriptRun run = runSteps(steps);
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.dumps.size(), problem.answer.size() + 1);

    QStringList history;
    for (const QString& label : historyLabels)
        history << text(run.dumps[0], label);
    Board board = problem.board;
    int expectedBeeps = 0;
    for (qsizetype move = 1; move <= problem.answer.size(); ++move) {
        SCOPED_TRACE(QStringLiteral("after move %1 of %2").arg(move).arg(problem.answer).toStdString());
        const QJsonObject& dump = run.dumps[move];
        apply(board, problem.answer[move - 1].digitValue());
        history.removeFirst();
        history << boardText(board);
        QString count = QLatin1Char(' ') + QString::number(move);
        if (isSolved(board)) {
            count += utf8("   正解です");
            ++expectedBeeps;
        }
        for (qsizetype row = 0; row < historyLabels.size(); ++row)
            EXPECT_EQ(text(dump, historyLabels[row]), history[row]) << historyLabels[row].toStdString();
        EXPECT_EQ(text(dump, QStringLiteral("TEXT17")), count);
        EXPECT_EQ(text(dump, QStringLiteral("TEXT4")), problem.answer.left(move));
        EXPECT_EQ(beeps(dump), expectedBeeps);
    }

    const QJsonObject& last = run.dumps.back();
    EXPECT_EQ(text(last, QStringLiteral("TEXT15")), solvedText);
    EXPECT_EQ(text(last, QStringLiteral("TEXT17")),
              QLatin1Char(' ') + QString::number(problem.answer.size()) + utf8("   正解です"));
    EXPECT_EQ(text(last, QStringLiteral("TEXT4")), problem.answer);
    EXPECT_EQ(beeps(last), 1);
    EXPECT_TRUE(messages(last).isEmpty());
}

TEST(EndToEnd, BurstClicksAreAllHandledInOrder)
{
    const StartProblem& problem = startProblem();
    const ScriptRun run = runSteps({QStringLiteral("burst BUTTON1 BUTTON1 BUTTON2"), QStringLiteral("dump")});
    ASSERT_EQ(run.dumps.size(), 1);
    const QJsonObject& dump = run.dumps[0];
    Board board = problem.board;
    apply(board, 1);
    const QString afterFirst = boardText(board);
    apply(board, 1);
    apply(board, 2);
    EXPECT_EQ(text(dump, QStringLiteral("TEXT4")), QStringLiteral("112"));
    EXPECT_EQ(text(dump, QStringLiteral("TEXT17")), QStringLiteral(" 3"));
    EXPECT_EQ(text(dump, QStringLiteral("TEXT12")), problem.text);
    EXPECT_EQ(text(dump, QStringLiteral("TEXT13")), afterFirst);
    EXPECT_EQ(text(dump, QStringLiteral("TEXT14")), problem.text);
    EXPECT_EQ(text(dump, QStringLiteral("TEXT15")), boardText(board));
}

// Retry goes back to the problem as it was posed, not to the board of the
// moment, and counts moves afresh; a problem made in play is the one kept.
TEST(EndToEnd, RetryRestoresTheProblem)
{
    struct Row {
        bool newProblemFirst;
        QString moves;
    };
    const Row rows[] = {
        {false, QString()},
        {false, QStringLiteral("35")},
        {false, QStringLiteral("4215")},
        {false, startProblem().answer},
        {true, QStringLiteral("35")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QStringLiteral("new problem first: %1, moves before retry: %2")
                         .arg(row.newProblemFirst)
                         .arg(row.moves)
                         .toStdString());
        QStringList steps;
        if (row.newProblemFirst)
            steps << QStringLiteral("press BUTTON6");
        steps << QStringLiteral("press BUTTON7") << QStringLiteral("dump") << pressesFor(row.moves)
              << QStringLiteral("dump") << QStringLiteral("press BUTTON8") << QStringLiteral("dump")
              << QStringLiteral("press BUTTON4") << QStringLiteral("dump");
        const ScriptRun run = runSteps(steps);
        ASSERT_EQ(run.dumps.size(), 4);
        const QString problem = text(run.dumps[0], QStringLiteral("TEXT15"));
        const std::optional<Board> posed = parseBoard(problem);
        ASSERT_TRUE(posed.has_value()) << "not a board: " << problem.toStdString();

        const QJsonObject& retried = run.dumps[2];
        for (int line = 0; line < 4; ++line)
            EXPECT_EQ(text(retried, historyLabels[line]), QString()) << historyLabels[line].toStdString();
        EXPECT_EQ(text(retried, QStringLiteral("TEXT15")), problem);
        EXPECT_EQ(text(retried, QStringLiteral("TEXT17")), QStringLiteral(" 0"));
        EXPECT_EQ(text(retried, QStringLiteral("TEXT4")), QString());
        EXPECT_EQ(text(retried, QStringLiteral("TEXT5")), QString());
        EXPECT_EQ(beeps(retried), beeps(run.dumps[1]));

        const QJsonObject& moved = run.dumps[3];
        Board board = *posed;
        apply(board, 4);
        EXPECT_EQ(text(moved, QStringLiteral("TEXT13")), QString());
        EXPECT_EQ(text(moved, QStringLiteral("TEXT14")), problem);
        EXPECT_EQ(text(moved, QStringLiteral("TEXT15")), boardText(board));
        EXPECT_EQ(text(moved, QStringLiteral("TEXT17")), QStringLiteral(" 1"));
        EXPECT_EQ(text(moved, QStringLiteral("TEXT4")), QStringLiteral("4"));
    }
}

// Each row sets the count its own way, then a move and a shown answer leave
// traces that the new problem has to clear.
TEST(EndToEnd, NewProblemTakesItsLengthFromTheCount)
{
    struct Row {
        const char* entry;  // empty: EDIT1 left as it starts
        const char* edit;   // what EDIT1 shows afterwards
        qsizetype operations;
    };
    const Row rows[] = {
        {"", " 6", 6},
        {"type EDIT1 0", "0", 1},
        {"paste EDIT1 1.5", "1.5", 1},
        {"paste EDIT1 2.9", "2.9", 2},
        {"paste EDIT1 12ab", "12ab", 12},
        {"paste EDIT1 abc", "abc", 1},
        {"clear EDIT1", "", 1},
        {"type EDIT1 10", "10", 10},
        {"type EDIT1 ab", " 6", 6},
        {"type EDIT1 a1b2", "12", 12},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.entry);
        QStringList steps;
        if (*row.entry)
            steps << QString::fromUtf8(row.entry);
        steps << QStringLiteral("dump") << QStringLiteral("press BUTTON1") << QStringLiteral("press BUTTON7")
              << QStringLiteral("press BUTTON6") << QStringLiteral("dump") << QStringLiteral("press BUTTON7")
              << QStringLiteral("dump");
        const ScriptRun run = runSteps(steps);
        EXPECT_EQ(run.exitCode, 0);
        ASSERT_EQ(run.dumps.size(), 3);
        EXPECT_EQ(text(run.dumps[0], QStringLiteral("EDIT1")), utf8(row.edit));

        const QJsonObject& posed = run.dumps[1];
        for (int line = 0; line < 4; ++line)
            EXPECT_EQ(text(posed, historyLabels[line]), tenBlanks) << historyLabels[line].toStdString();
        EXPECT_EQ(text(posed, QStringLiteral("TEXT17")), QStringLiteral(" 0"));
        EXPECT_EQ(text(posed, QStringLiteral("TEXT4")), QString());
        EXPECT_EQ(text(posed, QStringLiteral("TEXT5")), QString());
        const QString shown = text(posed, QStringLiteral("TEXT15"));
        const std::optional<Board> board = parseBoard(shown);
        ASSERT_TRUE(board.has_value()) << "not a board: " << shown.toStdString();

        const QString answer = text(run.dumps[2], QStringLiteral("TEXT5"));
        EXPECT_EQ(answer.size(), row.operations) << answer.toStdString();
        ASSERT_TRUE(isAnswerDigits(answer)) << answer.toStdString();
        EXPECT_TRUE(isSolved(applyAll(*board, answer))) << "answer " << answer.toStdString();
        EXPECT_TRUE(messages(run.dumps[2]).isEmpty());
    }
}

// Forty digits are far past the largest count; taking them in must not
// raise an error. No problem is made from them: that would take seconds.
TEST(EndToEnd, AHugePastedCountIsTakenWithoutAnError)
{
    const QString digits(40, QLatin1Char('9'));
    const ScriptRun run = runSteps({QStringLiteral("paste EDIT1 ") + digits, QStringLiteral("dump"),
                                    QStringLiteral("press BUTTON2"), QStringLiteral("dump")});
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.dumps.size(), 2);
    EXPECT_EQ(text(run.dumps[0], QStringLiteral("EDIT1")), digits);
    EXPECT_TRUE(messages(run.dumps[1]).isEmpty());
    EXPECT_FALSE(run.closingMessages.has_value());
    EXPECT_EQ(text(run.dumps[1], QStringLiteral("TEXT4")), QStringLiteral("2"));
}

TEST(EndToEnd, LabelsIgnoreClicks)
{
    const QStringList labels = {QStringLiteral("TEXT1"),  QStringLiteral("TEXT2"),  QStringLiteral("TEXT3"),
                                QStringLiteral("TEXT4"),  QStringLiteral("TEXT5"),  QStringLiteral("TEXT11"),
                                QStringLiteral("TEXT12"), QStringLiteral("TEXT13"), QStringLiteral("TEXT14"),
                                QStringLiteral("TEXT15"), QStringLiteral("TEXT16"), QStringLiteral("TEXT17"),
                                QStringLiteral("TEXT18")};
    QStringList steps = {QStringLiteral("press BUTTON2"), QStringLiteral("press BUTTON7"), QStringLiteral("dump")};
    for (const QString& label : labels)
        steps << QStringLiteral("click ") + label << QStringLiteral("dump") << QStringLiteral("dblclick ") + label
              << QStringLiteral("dump");
    const ScriptRun run = runSteps(steps);
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.dumps.size(), 1 + 2 * labels.size());
    for (qsizetype i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(labels[i].toStdString());
        EXPECT_EQ(run.dumps[1 + 2 * i], run.dumps[0]) << "after click";
        EXPECT_EQ(run.dumps[2 + 2 * i], run.dumps[0]) << "after double click";
    }
}

TEST(EndToEnd, DriverReportsBadStepsAndStopsAtClose)
{
    struct Row {
        const char* name;
        const char* input;
        int exitCode;
        const char* errorMention;  // empty: none looked for
        int dumps;                 // -1: not counted
    };
    const Row rows[] = {
        {"unknown step word", "clock 12:34:56\ndump\nfrobnicate BUTTON1\ndump\n", 2, "line 3", -1},
        {"bad time", "clock 25:00:00\ndump\n", 2, "line 1", -1},
        {"press without a name", "clock 12:34:56\n\npress\n", 2, "line 3", -1},
        {"no such control", "clock 12:34:56\ndump\npress NOSUCH\ndump\n", 2, "line 3", -1},
        {"close ends the run", "clock 12:34:56\ndump\nclose\ndump\npress BUTTON1\n", 0, "", 1},
        {"end of input", "clock 12:34:56\ndump\n", 0, "", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ScriptRun run = runInput(row.input);
        EXPECT_EQ(run.exitCode, row.exitCode);
        if (*row.errorMention) {
            EXPECT_TRUE(run.errors.contains(QString::fromUtf8(row.errorMention))) << run.errors.toStdString();
        }
        if (row.dumps >= 0) {
            EXPECT_EQ(run.dumps.size(), row.dumps);
        }
    }
}

TEST(EndToEnd, ShotShowsTheOperationDiagrams)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString file = directory.filePath(QStringLiteral("window.png"));
    const ScriptRun run = runSteps({QStringLiteral("shot ") + file});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();

    QImage image;
    ASSERT_TRUE(image.load(file, "PNG"));
    EXPECT_EQ(image.size(), QSize(640, 468));
    struct Point {
        int x, y;
        bool black;
    };
    const Point points[] = {
        {180, 110, true}, {180, 100, true}, {158, 135, true},  {158, 100, true},
        {200, 135, true}, {224, 135, true}, {170, 110, false}, {170, 125, false},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(QStringLiteral("(%1,%2)").arg(p.x).arg(p.y).toStdString());
        EXPECT_EQ(image.pixel(p.x, p.y), p.black ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
}

}  // namespace
}  // namespace minaris::test
