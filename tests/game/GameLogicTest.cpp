// The game's rules on a runtime of the tests' own: operations, the move record,
// problem generation and its answer, the main loop's branches.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "game/GameSession.h"
#include "game/MainModule.h"
#include "runtime/text/Utf8Text.h"
#include "tests/game/ButtonPress.h"
#include "tests/game/FakeServices.h"

namespace minaris::test {
namespace {

using Row = std::array<int, 9>;
constexpr Row solved = {1, 2, 3, 4, 5, 6, 7, 8, 9};

Text boardText(const Row& row)
{
    Text text;
    for (int digit : row)
        text += char('0' + digit) + std::string(" ");
    return text + "\r";
}

class GameTest : public ::testing::Test {
protected:
    GameTest()
    {
        rt.onEditChange = [this] { game.EDIT1_CHANGE(); };
    }

    void setBoard(const Row& row)
    {
        for (int i = 1; i <= 9; ++i)
            game.BOARD(i) = std::int16_t(row[std::size_t(i - 1)]);
    }
    Row board() const
    {
        Row row{};
        for (int i = 1; i <= 9; ++i)
            row[std::size_t(i - 1)] = game.BOARD(i);
        return row;
    }

    void press(int button) { pressButton(game, rt, button); }

    void pressAll(const Text& digits)
    {
        for (char digit : digits)
            press(digit - '0');
    }

    // A change of EDIT1 as typing makes it.
    void typeCount(const Text& text)
    {
        rt.texts["EDIT1"] = text;
        rt.queued.push_back([this] { game.EDIT1_CHANGE(); });
        game.mainLoopStep();
    }

    // A problem with a known board, as a generation would leave it.
    void startProblem(const Row& row, const Text& answer)
    {
        setBoard(row);
        for (int i = 1; i <= 9; ++i)
            game.PROBLEM(i) = game.BOARD(i);
        game.ANSWER_ORDER = answer;
        for (const char* label : {"TEXT11", "TEXT12", "TEXT13", "TEXT14"})
            rt.texts[label] = "          ";
        rt.texts["TEXT15"] = boardText(row);
        rt.texts["TEXT17"] = " 0";
    }

    FakeServices rt;
    MainModule game{rt};
    GameSession session{game, rt};
};

TEST_F(GameTest, EachOperationReversesItsRunOfFour)
{
    const struct {
        int button;
        Row after;
    } cases[] = {
        {1, {4, 3, 2, 1, 5, 6, 7, 8, 9}}, {2, {1, 5, 4, 3, 2, 6, 7, 8, 9}}, {3, {1, 2, 3, 4, 8, 7, 6, 5, 9}},
        {4, {1, 2, 3, 4, 5, 9, 8, 7, 6}}, {5, {9, 8, 3, 4, 5, 6, 7, 2, 1}},
    };
    using Handler = void (MainModule::*)();
    const Handler handlers[] = {&MainModule::BUTTON1_ON, &MainModule::BUTTON2_ON, &MainModule::BUTTON3_ON,
                                &MainModule::BUTTON4_ON, &MainModule::BUTTON5_ON};
    const Handler operations[] = {&MainModule::OPERATION1, &MainModule::OPERATION2, &MainModule::OPERATION3,
                                  &MainModule::OPERATION4, &MainModule::OPERATION5};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        setBoard(solved);
        (game.*handlers[c.button - 1])();
        EXPECT_EQ(board(), c.after);
        EXPECT_EQ(game.REQUEST, float(c.button));
        (game.*operations[c.button - 1])();
        EXPECT_EQ(board(), solved) << "an operation undoes itself";
    }
}

TEST_F(GameTest, OtherHandlersOnlyLeaveTheirCode)
{
    using Handler = void (MainModule::*)();
    const struct {
        Handler handler;
        float code;
    } cases[] = {
        {&MainModule::BUTTON6_ON, 6},   {&MainModule::BUTTON7_ON, 7},    {&MainModule::BUTTON8_ON, 8},
        {&MainModule::EDIT1_CHANGE, 9}, {&MainModule::TEXT11_CHANGE, 0}, {&MainModule::TEXT15_CHANGE, 0},
    };
    const Row scrambled = {2, 1, 8, 9, 5, 4, 3, 6, 7};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        setBoard(scrambled);
        game.REQUEST = 0;
        const auto textsBefore = rt.texts;
        (game.*c.handler)();
        EXPECT_EQ(game.REQUEST, c.code);
        EXPECT_EQ(board(), scrambled);
        EXPECT_EQ(rt.texts, textsBefore);
    }
}

TEST_F(GameTest, MovesAreRecordedAndRetryRestarts)
{
    const Row problem = {4, 3, 2, 1, 5, 6, 7, 8, 9};
    startProblem(problem, "1");
    const Text tenBlanks(10, ' ');

    press(2);
    EXPECT_EQ(board(), (Row{4, 5, 1, 2, 3, 6, 7, 8, 9}));
    EXPECT_EQ(rt.texts["TEXT13"], tenBlanks);
    EXPECT_EQ(rt.texts["TEXT14"], boardText(problem));
    EXPECT_EQ(rt.texts["TEXT15"], boardText({4, 5, 1, 2, 3, 6, 7, 8, 9}));
    EXPECT_EQ(rt.texts["TEXT17"], " 1");
    EXPECT_EQ(rt.texts["TEXT4"], "2");
    EXPECT_EQ(game.REQUEST, 0);

    press(1);
    EXPECT_EQ(board(), (Row{2, 1, 5, 4, 3, 6, 7, 8, 9}));
    EXPECT_EQ(rt.texts["TEXT12"], tenBlanks);
    EXPECT_EQ(rt.texts["TEXT13"], boardText(problem));
    EXPECT_EQ(rt.texts["TEXT14"], boardText({4, 5, 1, 2, 3, 6, 7, 8, 9}));
    EXPECT_EQ(rt.texts["TEXT15"], boardText({2, 1, 5, 4, 3, 6, 7, 8, 9}));
    EXPECT_EQ(rt.texts["TEXT17"], " 2");
    EXPECT_EQ(rt.texts["TEXT4"], "21");

    press(7);
    EXPECT_EQ(rt.texts["TEXT5"], "1");
    press(8);
    EXPECT_EQ(board(), problem);
    for (const char* label : {"TEXT11", "TEXT12", "TEXT13", "TEXT14", "TEXT4", "TEXT5"})
        EXPECT_EQ(rt.texts[label], "") << label;
    EXPECT_EQ(rt.texts["TEXT15"], boardText(problem));
    EXPECT_EQ(rt.texts["TEXT17"], " 0");
    EXPECT_EQ(game.ANSWER_ORDER, "1") << "the answer survives a restart";

    press(3);
    EXPECT_EQ(rt.texts["TEXT13"], "") << "the emptied history moves up";
    EXPECT_EQ(rt.texts["TEXT14"], boardText(problem));
}

TEST_F(GameTest, TenMovesCountAsTen)
{
    startProblem(solved, "");
    pressAll("1212121233");
    EXPECT_EQ(rt.texts["TEXT17"].substr(0, 3), " 10");
    EXPECT_EQ(rt.texts["TEXT4"], "1212121233");
    EXPECT_EQ(rt.texts["TEXT13"], rt.texts["TEXT15"]) << "the same operation twice restores the board";
}

TEST_F(GameTest, TheSolvingMoveShowsTheMessageAndBeeps)
{
    const Text message = textFromUtf8("   正解です");
    startProblem({4, 3, 2, 1, 5, 6, 7, 8, 9}, "1");
    press(2);
    EXPECT_EQ(rt.beeps, 0);
    press(2);
    press(1);
    EXPECT_EQ(rt.texts["TEXT17"], " 3" + message);
    EXPECT_EQ(rt.beeps, 1);

    press(7);  // the answer on a solved board: shown, then the message again
    EXPECT_EQ(rt.texts["TEXT5"], "1");
    EXPECT_EQ(rt.texts["TEXT17"], " 3" + message);
    EXPECT_EQ(rt.beeps, 2);

    typeCount("7");  // a new count repeats nothing
    EXPECT_EQ(rt.beeps, 2);

    press(5);
    EXPECT_EQ(rt.texts["TEXT17"], " 4");
    press(5);
    EXPECT_EQ(rt.texts["TEXT17"], " 5" + message);
    EXPECT_EQ(rt.beeps, 3);
}

TEST_F(GameTest, TheWorkedExampleIsSolvedByItsAnswer)
{
    setBoard(solved);
    for (int op : {3, 1, 5, 2, 4, 1}) {
        using Handler = void (MainModule::*)();
        const Handler operations[] = {&MainModule::OPERATION1, &MainModule::OPERATION2, &MainModule::OPERATION3,
                                      &MainModule::OPERATION4, &MainModule::OPERATION5};
        (game.*operations[op - 1])();
    }
    EXPECT_EQ(board(), (Row{2, 1, 8, 9, 5, 4, 3, 6, 7}));
    startProblem(board(), "142513");
    pressAll("142513");
    EXPECT_EQ(board(), solved);
    EXPECT_EQ(rt.beeps, 1);
}

// The runs that a generation refuses: x, y, x where y works on other cells.
bool hasRefusedRun(const Text& answer)
{
    for (std::size_t i = 0; i + 1 < answer.size(); ++i) {
        if (answer[i] == answer[i + 1])
            return true;
    }
    for (const char* run : {"131", "141", "242", "313", "414", "424"}) {
        if (answer.find(run) != Text::npos)
            return true;
    }
    return false;
}

TEST_F(GameTest, GenerationsKeepTheRefusalRulesAndTheirAnswerSolves)
{
    std::set<Text> seen;
    for (int generation = 0; generation < 400; ++generation) {
        SCOPED_TRACE(generation);
        const int passes = 1 + generation % 12;
        rt.clock.fix(generation % 2 ? "08:15:07" : "23:59:59");
        game.SHUFFLES = float(passes);
        game.GENERATE_PROBLEM();

        const Text answer = game.ANSWER_ORDER;
        ASSERT_EQ(answer.size(), std::size_t(passes));
        EXPECT_FALSE(hasRefusedRun(answer)) << answer;
        EXPECT_NE(board(), solved);
        EXPECT_EQ(game.PROBLEM, game.BOARD);
        EXPECT_EQ(game.REQUEST, 0);
        for (const char* label : {"TEXT11", "TEXT12", "TEXT13", "TEXT14"})
            EXPECT_EQ(rt.texts[label], Text(10, ' ')) << label;
        EXPECT_EQ(rt.texts["TEXT15"], boardText(board()));
        EXPECT_EQ(rt.texts["TEXT17"], " 0");
        EXPECT_EQ(rt.texts["TEXT4"], "");
        EXPECT_EQ(rt.texts["TEXT5"], "");
        seen.insert(answer);

        pressAll(answer);
        EXPECT_EQ(board(), solved) << answer;
    }
    EXPECT_GT(seen.size(), 300u) << "draws in the same second still differ";
}

TEST_F(GameTest, TheCountInEditOneDecidesThePasses)
{
    const struct {
        const char* text;
        std::size_t passes;
    } cases[] = {
        {" 6", 6}, {"0", 1}, {"1.5", 1}, {"2.9", 2}, {"12ab", 12}, {"abc", 1}, {"", 1}, {"-3", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        typeCount(c.text);
        EXPECT_EQ(game.EDIT_TEXT, c.text);
        press(6);
        EXPECT_EQ(game.ANSWER_ORDER.size(), c.passes);
    }
}

TEST_F(GameTest, CountsBeyondTheLargestAreCappedInsteadOfOverflowing)
{
    for (const char* text : {"16777216", "99999999", "9999999999999999999999999999999999999999", "1e300"}) {
        SCOPED_TRACE(text);
        typeCount(text);
        EXPECT_EQ(game.SHUFFLES, 16777215.0f);
    }
    typeCount("16777215");
    EXPECT_EQ(game.SHUFFLES, 16777215.0f);
}

TEST_F(GameTest, ACountChangeTouchesNeitherBoardNorLabels)
{
    startProblem({4, 3, 2, 1, 5, 6, 7, 8, 9}, "1");
    const auto textsBefore = rt.texts;
    typeCount("3");
    auto textsAfter = rt.texts;
    textsAfter["EDIT1"] = textsBefore.at("EDIT1");
    EXPECT_EQ(textsAfter, textsBefore);
    EXPECT_EQ(board(), (Row{4, 3, 2, 1, 5, 6, 7, 8, 9}));
    EXPECT_EQ(game.SHUFFLES, 3);
    EXPECT_EQ(game.REQUEST, 9);
}

TEST_F(GameTest, StartUpShowsTheFirstProblem)
{
    game.startUp();
    EXPECT_EQ(rt.textArea, (std::pair<float, float>{19, 5}));
    EXPECT_EQ(rt.lines.size(), 30u);
    EXPECT_EQ(rt.texts["EDIT1"], " 6");
    EXPECT_EQ(rt.waits, 1) << "the change event of EDIT1 is taken by the first wait";
    EXPECT_EQ(game.SHUFFLES, 6);
    EXPECT_EQ(game.ANSWER_ORDER.size(), 6u);
    EXPECT_EQ(rt.texts["TEXT17"], " 0");
    EXPECT_EQ(rt.texts["TEXT15"], boardText(board()));
    EXPECT_NE(board(), solved);
}

// A game that is never restarted keeps the last 10,000 moves for undo: the
// 10,001st undo finds nothing, and the board is the one after the first move.
TEST_F(GameTest, UndoKeepsTheLastTenThousandMoves)
{
    game.startUp();
    const FakeServices::MenuCommand* undo = nullptr;
    for (const FakeServices::MenuCommand& command : rt.menu) {
        if (command.text == textFromUtf8("元に戻す(&U)"))
            undo = &command;
    }
    ASSERT_NE(undo, nullptr);
    const Row start = board();
    // 10,001 moves: F1, then F2 10,000 times, which leaves the board as F1
    // left it.
    press(1);
    const Row afterFirst = board();
    for (int i = 0; i < 5000; ++i) {
        press(2);
        press(2);
    }
    ASSERT_EQ(rt.texts["TEXT17"].substr(0, 6), " 10001");
    for (int i = 0; i < 10001; ++i) {
        rt.queued.push_back(undo->handler);
        game.mainLoopStep();
    }
    EXPECT_EQ(board(), afterFirst) << "the first move is forgotten";
    EXPECT_NE(board(), start);
    EXPECT_EQ(rt.texts["TEXT17"], " 1");
    EXPECT_EQ(rt.texts["TEXT4"], "1");
    EXPECT_FALSE(undo->enabled);
}

TEST_F(GameTest, RunEndsWhenTheWindowCloses) { EXPECT_THROW(game.run(), ProgramEnd); }

// The line of the game's source that holds the given text.
unsigned sourceLine(const char* file, const std::string& text)
{
    std::ifstream source(std::string(MINARIS_SOURCE_DIR) + "/" + file);
    std::string line;
    for (unsigned number = 1; std::getline(source, line); ++number) {
        if (line.find(text) != std::string::npos)
            return number;
    }
    return 0;
}

TEST_F(GameTest, AMissingControlIsAnErrorAtTheGameLine)
{
    startProblem(solved, "");
    rt.forget("TEXT4");
    try {
        press(1);
        FAIL() << "no error";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.number, ErrorNumber::ControlNotFound);
        EXPECT_EQ(error.line, sourceLine("game/MoveRecord.cpp", "rt_.setText(\"TEXT4\", MOVE_ORDER);"));
        EXPECT_NE(error.line, 0u);
    }
}

}  // namespace
}  // namespace minaris::test

namespace minaris::test {
namespace {

// The board given in place of the first random problem: what a generation
// leaves, with that board, and a shortest solution as the answer.
TEST_F(GameTest, AGivenFirstProblemIsLeftAsAGenerationLeavesOne)
{
    const Row given = {2, 1, 8, 9, 5, 4, 3, 6, 7};
    game.giveFirstProblem(given);
    game.startUp();
    EXPECT_EQ(rt.texts["EDIT1"], " 6");
    EXPECT_EQ(rt.waits, 1);
    EXPECT_EQ(board(), given);
    EXPECT_EQ(game.PROBLEM, game.BOARD);
    EXPECT_EQ(game.ANSWER_ORDER, "124513");
    for (const char* label : {"TEXT11", "TEXT12", "TEXT13", "TEXT14"})
        EXPECT_EQ(rt.texts[label], "          ") << label;
    EXPECT_EQ(rt.texts["TEXT15"], boardText(given));
    EXPECT_EQ(rt.texts["TEXT17"], " 0");
    EXPECT_EQ(rt.texts["TEXT4"], "");
    EXPECT_EQ(rt.texts["TEXT5"], "");
    EXPECT_EQ(game.MOVES, 0);
    EXPECT_EQ(game.LAST_OP, 0);
    EXPECT_EQ(game.PREV_OP, 6);
    EXPECT_EQ(game.REQUEST, 0);

    // The problem passed on is the board as given, not as played.
    press(1);
    session.carryOut(GameCommand::CopyProblem);
    EXPECT_EQ(rt.clipboard, "218954367");
    EXPECT_EQ(game.REQUEST, 0);
}

// What a screen reader is told: one announcement for each event that the
// main loop acts on, saying what changed, and none for a new count.
TEST_F(GameTest, EachHandledEventIsAnnouncedOnce)
{
    game.startUp();
    startProblem({2, 1, 8, 9, 5, 4, 3, 6, 7}, "142513");
    rt.announcements.clear();
    auto command = [this](const char* text) {
        for (const FakeServices::MenuCommand& item : rt.menu) {
            if (item.text == textFromUtf8(text))
                rt.queued.push_back(item.handler);
        }
        game.mainLoopStep();
    };
    struct Step {
        std::function<void()> act;
        const char* heard;  // nullptr: nothing
    };
    const Step steps[] = {
        {[&] { press(1); }, "9 8 1 2 5 4 3 6 7、変換回数 1"},
        {[&] { press(4); }, "9 8 1 2 5 7 6 3 4、変換回数 2"},
        {[&] { command("元に戻す(&U)"); }, "元に戻す、9 8 1 2 5 4 3 6 7、変換回数 1"},
        {[&] { command("再実行(&R)"); }, "再実行、9 8 1 2 5 7 6 3 4、変換回数 2"},
        {[&] { typeCount("12"); }, nullptr},
        {[&] { command("ヒント(&H)"); }, nullptr},  // a message box, which is read anyway
        {[&] { press(7); }, "解答 6 手、1 4 2 5 1 3"},
        {[&] { press(8); }, "やり直し、2 1 8 9 5 4 3 6 7"},
        {[&] { pressAll("14251"); }, nullptr},
        {[&] { press(3); }, "最短の 6 手で正解"},
        {[&] { command("元に戻す(&U)"); }, "元に戻す、1 2 3 4 8 7 6 5 9、変換回数 5"},
        {[&] { command("再実行(&R)"); }, "再実行、最短の 6 手で正解"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.heard ? step.heard : "(nothing)");
        const std::size_t before = rt.announcements.size();
        step.act();
        if (!step.heard) {
            // Moves announce each; only the count and the hint say nothing.
            EXPECT_TRUE(rt.announcements.size() == before || rt.announcements.size() == before + 5);
            continue;
        }
        ASSERT_EQ(rt.announcements.size(), before + 1);
        EXPECT_EQ(rt.announcements.back(), textFromUtf8(step.heard));
    }

    press(6);
    std::string board;
    for (int i = 1; i <= 9; ++i)
        board += std::string(i > 1 ? " " : "") + char('0' + game.BOARD(i));
    EXPECT_EQ(rt.announcements.back(), textFromUtf8("新しい問題、") + board);
}

// However long the scramble, the answer's announcement tells its length and
// no more than its first forty moves.
TEST_F(GameTest, ALongAnswerIsAnnouncedByItsStart)
{
    startProblem({2, 1, 8, 9, 5, 4, 3, 6, 7}, Text(25, '1') + Text(75, '2'));
    press(7);
    ASSERT_EQ(rt.announcements.size(), 1u);
    std::string start;
    for (int i = 0; i < 40; ++i)
        start += std::string(i ? " " : "") + (i < 25 ? "1" : "2");
    EXPECT_EQ(rt.announcements.back(), textFromUtf8("解答 100 手、最初の 40 手 ") + start);
}

}  // namespace
}  // namespace minaris::test
