// The session beside the module on a runtime of the tests' own: undo and redo
// putting whole states back, the game menu's commands, and the news and
// messages as the texts they are made of.
#include "game/GameSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>

#include "game/Solver.h"
#include "runtime/text/Utf8Text.h"
#include "tests/game/ButtonPress.h"
#include "tests/game/FakeServices.h"

namespace minaris::test {
namespace {

using Row9 = std::array<int, 9>;
constexpr Row9 givenBoard = {2, 1, 8, 9, 5, 4, 3, 6, 7};  // solved by 124513

// All that the player could see or the game could hold after a step.
struct Seen {
    std::map<std::string, Text> texts;
    GameArray BOARD;
    float MOVES;
    Text MOVE_ORDER;
    Text BOARD_TEXT;
    friend bool operator==(const Seen&, const Seen&) = default;
};

// A game over the tests' runtime, started on the given board.
struct SessionGame {
    SessionGame()
    {
        rt.onEditChange = [this] { game.EDIT1_CHANGE(); };
        game.giveFirstProblem(givenBoard);
        game.startUp();
    }

    void press(int button) { pressButton(game, rt, button); }
    void pressAll(const std::string& buttons)
    {
        for (char button : buttons)
            press(button - '0');
    }

    // The game menu's item of a command, found by its text.
    const FakeServices::MenuCommand& item(GameCommand command)
    {
        static const std::map<GameCommand, GameText> texts = {
            {GameCommand::Hint, GameText::HintCommand},
            {GameCommand::Shortest, GameText::ShortestCommand},
            {GameCommand::ReadBoard, GameText::ReadBoardCommand},
            {GameCommand::Answer, GameText::AnswerCommand},
            {GameCommand::Retry, GameText::RetryCommand},
            {GameCommand::Undo, GameText::UndoCommand},
            {GameCommand::Redo, GameText::RedoCommand},
            {GameCommand::CopyProblem, GameText::CopyProblemCommand},
            {GameCommand::PasteProblem, GameText::PasteProblemCommand},
            {GameCommand::Rules, GameText::RulesCommand},
        };
        return itemNamed(japaneseText(texts.at(command)));
    }
    const FakeServices::MenuCommand& itemNamed(const Text& text)
    {
        for (const FakeServices::MenuCommand& entry : rt.menu) {
            if (entry.text == text)
                return entry;
        }
        throw std::out_of_range("no game menu item " + text);
    }
    // The command chosen from the menu and handled by the main loop.
    void command(GameCommand chosen)
    {
        rt.queued.push_back(item(chosen).handler);
        game.mainLoopStep();
    }

    Seen seen() const { return {rt.texts, game.BOARD, game.MOVES, game.MOVE_ORDER, game.BOARD_TEXT}; }

    FakeServices rt;
    MainModule game{rt};
    GameSession session{game, rt};
};

std::string spacedBoard(const GameArray& board)
{
    std::string text;
    for (int i = 1; i <= 9; ++i)
        text += std::string(i > 1 ? " " : "") + char('0' + board(i));
    return text;
}

// Over a game that solves the board and goes on: every undo gives what the
// game was before the move, every redo what it was after it, labels and
// globals alike, and a redo of the solving move beeps as the move did.
TEST(GameSession, UndoAndRedoPutWholeStatesBackAcrossASolve)
{
    SessionGame g;
    const std::string moves = "124513"
                              "44";
    std::vector<Seen> states{g.seen()};
    std::vector<int> beeps{g.rt.beeps};
    for (char move : moves) {
        g.press(move - '0');
        states.push_back(g.seen());
        beeps.push_back(g.rt.beeps);
    }
    ASSERT_EQ(beeps.back(), 2) << "solved after the sixth move and the eighth";

    for (std::size_t i = states.size() - 1; i-- > 0;) {
        SCOPED_TRACE("undo to " + std::to_string(i));
        const int beepsBefore = g.rt.beeps;
        g.command(GameCommand::Undo);
        EXPECT_EQ(g.seen(), states[i]);
        EXPECT_EQ(g.rt.beeps, beepsBefore) << "taking back is silent";
    }
    g.command(GameCommand::Undo);
    EXPECT_EQ(g.seen(), states.front()) << "nothing left to take back";

    for (std::size_t i = 1; i < states.size(); ++i) {
        SCOPED_TRACE("redo to " + std::to_string(i));
        const int beepsBefore = g.rt.beeps;
        g.command(GameCommand::Redo);
        EXPECT_EQ(g.seen(), states[i]);
        EXPECT_EQ(g.rt.beeps - beepsBefore, beeps[i] - beeps[i - 1]);
    }
    g.command(GameCommand::Redo);
    EXPECT_EQ(g.seen(), states.back()) << "nothing left to make again";
}

// What a new move, a new problem and a restart leave to take back and to
// make again, as the menu shows it and as the commands find it.
TEST(GameSession, NewMovesAndProblemsForgetWhatTheyShould)
{
    auto undo = [](SessionGame& g) { g.command(GameCommand::Undo); };
    auto typeCount = [](SessionGame& g) {
        g.rt.texts["EDIT1"] = "3";
        g.rt.queued.push_back([&g] { g.game.EDIT1_CHANGE(); });
        g.game.mainLoopStep();
    };
    struct Row {
        const char* label;
        std::function<void(SessionGame&)> play;
        bool canUndo;
        bool canRedo;
    };
    const Row rows[] = {
        {"at the start", [](SessionGame&) {}, false, false},
        {"a move", [](SessionGame& g) { g.press(1); }, true, false},
        {"a move taken back", [&](SessionGame& g) { g.press(1), undo(g); }, false, true},
        {"a new move after it", [&](SessionGame& g) { g.press(1), undo(g), g.press(2); }, true, false},
        {"a count typed after it", [&](SessionGame& g) { g.press(1), undo(g), typeCount(g); }, false, true},
        {"the answer after it", [&](SessionGame& g) { g.press(1), undo(g), g.press(7); }, false, true},
        {"a hint after it", [&](SessionGame& g) { g.press(1), undo(g), g.command(GameCommand::Hint); }, false, true},
        // A new problem and a restart are taken back as a move is, and like
        // a move forget what was taken back.
        {"a new problem", [&](SessionGame& g) { g.press(1), g.press(2), undo(g), g.press(6); }, true, false},
        {"a restart", [&](SessionGame& g) { g.press(1), g.press(2), undo(g), g.press(8); }, true, false},
        {"a move after a restart", [&](SessionGame& g) { g.press(1), g.press(8), g.press(3); }, true, false},
        {"a new problem taken back", [&](SessionGame& g) { g.press(6), undo(g); }, false, true},
        {"a restart at the start taken back", [&](SessionGame& g) { g.press(8), undo(g); }, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        SessionGame g;
        row.play(g);
        EXPECT_EQ(g.item(GameCommand::Undo).enabled, row.canUndo);
        EXPECT_EQ(g.item(GameCommand::Redo).enabled, row.canRedo);
    }
}

// A new problem and a restart taken back bring the problem before with its
// moves, its board and its answer label as they were left, and made again
// the problem after with its own; the globals that the next generation
// starts from come back with them. Steps: a digit presses that button, u is
// an undo, r a redo.
TEST(GameSession, UndoAndRedoCrossProblemsAndRestarts)
{
    auto play = [](SessionGame& g, const std::string& steps) {
        for (char step : steps) {
            if (step == 'u')
                g.command(GameCommand::Undo);
            else if (step == 'r')
                g.command(GameCommand::Redo);
            else
                g.press(step - '0');
        }
    };
    auto problemOf = [](const SessionGame& g) {
        return std::tuple(g.game.PROBLEM, g.game.ANSWER_ORDER.text(), g.game.OP, g.game.LAST_OP, g.game.PREV_OP);
    };
    struct Row {
        const char* label;
        const char* before;  // played, then the state kept
        const char* after;   // played after it; undoing them all gives it back
    };
    const Row rows[] = {
        {"a new problem", "12", "6"},
        {"a new problem with the answer shown before it", "127", "6"},
        {"a new problem with its answer shown", "12", "67"},
        {"a new problem and moves on it", "12", "634"},
        {"two new problems", "1", "626"},
        {"a restart", "12", "8"},
        {"a restart with the answer shown", "712", "83"},
        {"a new problem after a restart", "2", "836"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        SessionGame g;
        play(g, row.before);
        const Seen before = g.seen();
        const auto problemBefore = problemOf(g);
        play(g, row.after);
        const Seen after = g.seen();
        const auto problemAfter = problemOf(g);
        const int beeps = g.rt.beeps;

        // Every step but 解答 is one to take back.
        const std::string played = row.after;
        const auto steps = std::size_t(std::count_if(played.begin(), played.end(), [](char c) { return c != '7'; }));
        play(g, std::string(steps, 'u'));
        EXPECT_EQ(g.seen(), before);
        EXPECT_EQ(problemOf(g), problemBefore);
        play(g, std::string(steps, 'r'));
        EXPECT_EQ(g.seen(), after);
        EXPECT_EQ(problemOf(g), problemAfter);
        EXPECT_EQ(g.rt.beeps, beeps) << "nothing was solved";
        EXPECT_FALSE(g.item(GameCommand::Redo).enabled);
    }
}

// Taken back to the solved board of the problem before, the game says it is
// solved as it was; a retry of the new problem is then what was retried.
TEST(GameSession, TheProblemBeforeComesBackPlayable)
{
    SessionGame g;
    g.pressAll("12451");
    g.press(6);
    g.command(GameCommand::Undo);
    g.press(3);
    EXPECT_TRUE(g.game.boardIsSolved());
    EXPECT_EQ(g.rt.texts["TEXT17"], textFromUtf8(" 6   正解です"));
    EXPECT_EQ(g.game.MOVE_ORDER, "124513");
    EXPECT_FALSE(g.item(GameCommand::Redo).enabled) << "the move forgot the new problem";
    g.press(8);
    EXPECT_EQ(g.rt.texts["TEXT15"], "2 1 8 9 5 4 3 6 7 \r");
}

// 問題を貼り付け: the clipboard's nine digits, as --problem takes them, become
// the problem as one of a chosen distance does, taken back by 元に戻す with
// the moves before; what is no problem changes nothing and says why.
TEST(GameSession, APastedProblemIsPlacedOrRefused)
{
    struct Row {
        const char* clipboard;
        const char* placed;   // the newest box after it; nullptr: refused
        const char* message;  // the message when refused
    };
    const Row rows[] = {
        {"231456789", "2 3 1 4 5 6 7 8 9 \r", nullptr},
        // As the window shows a board, and as a line copied with its end.
        {"  9 8 7 6 5 4 3 2 1\r\n", "9 8 7 6 5 4 3 2 1 \r", nullptr},
        {"", nullptr, "クリップボードに問題がありません。問題は 1 から 9 の数字を一つずつ並べた九つの数字 (218954367) か、Web 版の ?problem= 付きのリンクです"},
        {"hello", nullptr, "クリップボードに問題がありません。問題は 1 から 9 の数字を一つずつ並べた九つの数字 (218954367) か、Web 版の ?problem= 付きのリンクです"},
        {"1123456789", nullptr, "クリップボードに問題がありません。問題は 1 から 9 の数字を一つずつ並べた九つの数字 (218954367) か、Web 版の ?problem= 付きのリンクです"},
        {"213456789", nullptr, "クリップボードの 2 1 3 4 5 6 7 8 9 は問題になりません。操作では作れない並びです"},
        {"123456789", nullptr, "クリップボードの 1 2 3 4 5 6 7 8 9 は揃った盤面で、問題になりません"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.clipboard);
        SessionGame g;
        g.pressAll("12");
        const Seen before = g.seen();
        g.rt.clipboard = row.clipboard;
        g.rt.messages.clear();
        g.command(GameCommand::PasteProblem);
        if (!row.placed) {
            EXPECT_EQ(g.seen(), before);
            ASSERT_EQ(g.rt.messages.size(), 1u);
            EXPECT_EQ(g.rt.messages[0], textFromUtf8(row.message));
            continue;
        }
        EXPECT_TRUE(g.rt.messages.empty());
        EXPECT_EQ(g.rt.texts["TEXT15"], row.placed);
        EXPECT_EQ(g.game.MOVES, 0);
        EXPECT_EQ(g.game.MOVE_ORDER, "");
        g.command(GameCommand::Undo);
        EXPECT_EQ(g.seen(), before) << "not taken back";
        g.command(GameCommand::Redo);
        EXPECT_EQ(g.rt.texts["TEXT15"], row.placed);
    }
}

// A composed text as what it is made of: a pattern's source with its
// arguments in brackets and its count, a literal in quotes.
std::string described(const ComposedText& text)
{
    if (text.isLiteral())
        return "'" + text.literal + "'";
    std::string out = text.pattern.source;
    for (std::size_t i = 0; i < text.arguments.size(); ++i)
        out += (i ? ", " : " [") + described(text.arguments[i]) + (i + 1 == text.arguments.size() ? "]" : "");
    if (text.count)
        out += " n=" + std::to_string(*text.count);
    return out;
}

std::string spaced(char digit, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += std::string(i ? " " : "") + digit;
    return text;
}

// Each command chosen from its item does its own work and no more: one
// message, one piece of news or the clipboard, and no move of the main loop.
TEST(GameSession, EachCommandDoesItsOwnWork)
{
    enum class Channel { Message, News, Clipboard };
    struct Row {
        GameCommand command;
        const char* label;
        std::string before;  // buttons pressed first, u for an undo
        Channel channel;
        std::string expected;
        bool changesTheGame;
        std::string spoken = {};  // the news beside the clipboard
    };
    const Row rows[] = {
        {GameCommand::Hint, "hint", "", Channel::Message, "あと %n 手で揃います。次は %1 [Ｆ１] n=6", false},
        {GameCommand::Hint, "hint, solved", "124513", Channel::Message, "揃っています", false},
        {GameCommand::Shortest, "shortest", "", Channel::Message, "最短 %n 手: %1 ['1 2 4 5 1 3'] n=6", false},
        {GameCommand::Shortest, "shortest, solved", "124513", Channel::Message, "揃っています", false},
        {GameCommand::ReadBoard, "read the board", "", Channel::Message,
         "盤面 %1、%2、%3、%4 ['2 1 8 9 5 4 3 6 7', 変換回数 %1 ['0'] n=0, 操作順序 なし, まだ揃っていません]", false},
        {GameCommand::ReadBoard, "read the board, solved", "124513", Channel::Message,
         "盤面 %1、%2、%3、%4 ['1 2 3 4 5 6 7 8 9', 変換回数 %1 ['6'] n=6, 操作順序 %1 ['1 2 4 5 1 3'], "
         "最短の %1 手で正解 ['6'] n=6]",
         false},
        {GameCommand::ReadBoard, "read the board, solved the long way", "11124513", Channel::Message,
         "盤面 %1、%2、%3、%4 ['1 2 3 4 5 6 7 8 9', 変換回数 %1 ['8'] n=8, 操作順序 %1 ['1 1 1 2 4 5 1 3'], "
         "最短 %2 手のところ %1 手で正解 ['8', '6'] n=8]",
         false},
        {GameCommand::Undo, "undo", "1", Channel::News,
         "元に戻す、%1 [%1、%2 ['2 1 8 9 5 4 3 6 7', 変換回数 %1 ['0'] n=0]]", true},
        {GameCommand::Redo, "redo", "1u", Channel::News,
         "再実行、%1 [%1、%2 ['9 8 1 2 5 4 3 6 7', 変換回数 %1 ['1'] n=1]]", true},
        {GameCommand::Redo, "redo of the solving move", "124513u", Channel::News,
         "再実行、%1 [最短の %1 手で正解 ['6'] n=6]", true},
        // 解答 and やり直し press their buttons: the news is the button's.
        {GameCommand::Answer, "answer", "1", Channel::News, "%1、%2 [解答 %1 手 ['6'] n=6, '1 2 4 5 1 3']", true},
        {GameCommand::Retry, "retry", "1", Channel::News, "やり直し、%1 ['2 1 8 9 5 4 3 6 7']", true},
        {GameCommand::CopyProblem, "copy the problem", "1", Channel::Clipboard, "218954367", false,
         "問題をコピーしました、%1 ['2 1 8 9 5 4 3 6 7']"},
        {GameCommand::Rules, "rules", "", Channel::Message, pattern(GameText::Rules).source, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        SessionGame g;
        for (char step : row.before) {
            if (step == 'u')
                g.command(GameCommand::Undo);
            else
                g.press(step - '0');
        }
        const Seen before = g.seen();
        const std::size_t messages = g.rt.composedMessages.size();
        const std::size_t news = g.rt.composedAnnouncements.size();
        g.rt.clipboard.clear();
        g.command(row.command);

        EXPECT_EQ(g.rt.composedMessages.size(), messages + (row.channel == Channel::Message));
        EXPECT_EQ(g.rt.composedAnnouncements.size(), news + (row.channel == Channel::News || !row.spoken.empty()));
        EXPECT_EQ(g.rt.messages.size(), g.rt.composedMessages.size()) << "every message is a composed one";
        EXPECT_EQ(g.rt.announcements.size(), g.rt.composedAnnouncements.size());
        switch (row.channel) {
        case Channel::Message:
            ASSERT_FALSE(g.rt.composedMessages.empty());
            EXPECT_EQ(described(g.rt.composedMessages.back()), row.expected);
            break;
        case Channel::News:
            ASSERT_FALSE(g.rt.composedAnnouncements.empty());
            EXPECT_EQ(described(g.rt.composedAnnouncements.back()), row.expected);
            break;
        case Channel::Clipboard:
            EXPECT_EQ(g.rt.clipboard, row.expected);
            ASSERT_FALSE(g.rt.composedAnnouncements.empty());
            EXPECT_EQ(described(g.rt.composedAnnouncements.back()), row.spoken);
            break;
        }
        if (row.channel != Channel::Clipboard) {
            EXPECT_TRUE(g.rt.clipboard.empty());
        }
        EXPECT_EQ(g.seen() != before, row.changesTheGame);
    }
}

// What a screen reader is told after each step of the main loop, as the
// text it is made of: the numbers as the labels write them, with the count
// for a translation's plural form, and no news of a new count.
TEST(GameSession, TheNewsOfEachStep)
{
    struct Row {
        const char* label;
        std::function<void(SessionGame&)> act;
        std::string expected;  // {board}: the board after the step, spaced
    };
    const Row rows[] = {
        // With the keys that read the board and open the menu.
        {"the first problem", [](SessionGame&) {},
         "最初の問題、%1。F10 でゲームメニュー、F10 の後 B で盤面を読みます ['2 1 8 9 5 4 3 6 7']"},
        {"a move", [](SessionGame& g) { g.press(1); }, "%1、%2 ['9 8 1 2 5 4 3 6 7', 変換回数 %1 ['1'] n=1]"},
        {"the solving move", [](SessionGame& g) { g.pressAll("124513"); }, "最短の %1 手で正解 ['6'] n=6"},
        {"a solve longer than the shortest", [](SessionGame& g) { g.pressAll("33124513"); },
         "最短 %2 手のところ %1 手で正解 ['8', '6'] n=8"},
        {"a solve after an undo",
         [](SessionGame& g) { g.pressAll("12"), g.command(GameCommand::Undo), g.pressAll("24513"); },
         "最短の %1 手で正解 ['6'] n=6"},
        {"a new problem", [](SessionGame& g) { g.press(1), g.press(6); }, "新しい問題、%1 ['{board}']"},
        {"a restart", [](SessionGame& g) { g.press(1), g.press(8); }, "やり直し、%1 ['2 1 8 9 5 4 3 6 7']"},
        {"the answer", [](SessionGame& g) { g.press(7); }, "%1、%2 [解答 %1 手 ['6'] n=6, '1 2 4 5 1 3']"},
        {"no answer",
         [](SessionGame& g) {
             g.game.ANSWER_ORDER = Text();
             g.press(7);
         },
         "解答 %1 手 ['0'] n=0"},
        {"an answer of forty",
         [](SessionGame& g) {
             g.game.ANSWER_ORDER = Text(40, '2');
             g.press(7);
         },
         "%1、%2 [解答 %1 手 ['40'] n=40, '" + spaced('2', 40) + "']"},
        {"an answer longer than forty",
         [](SessionGame& g) {
             g.game.ANSWER_ORDER = Text(41, '3');
             g.press(7);
         },
         "%1、%2 [解答 %1 手 ['41'] n=41, 最初の %n 手 %1 ['" + spaced('3', 40) + "'] n=40]"},
        // The count as its label writes it, however far it has gone.
        {"the millionth move",
         [](SessionGame& g) {
             g.game.MOVES = 999999;
             g.press(1);
         },
         "%1、%2 ['9 8 1 2 5 4 3 6 7', 変換回数 %1 ['1E+06'] n=1000000]"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        SessionGame g;
        row.act(g);
        ASSERT_FALSE(g.rt.composedAnnouncements.empty());
        std::string expected = row.expected;
        if (const std::size_t at = expected.find("{board}"); at != std::string::npos) {
            std::string board;
            for (int i = 1; i <= 9; ++i)
                board += std::string(i > 1 ? " " : "") + char('0' + g.game.BOARD(i));
            expected.replace(at, 7, board);
        }
        EXPECT_EQ(described(g.rt.composedAnnouncements.back()), expected);
        EXPECT_EQ(g.rt.announcements.back(), japaneseText(g.rt.composedAnnouncements.back()));
    }

    SessionGame g;
    g.rt.composedAnnouncements.clear();
    g.rt.texts["EDIT1"] = "3";
    g.rt.queued.push_back([&g] { g.game.EDIT1_CHANGE(); });
    g.game.mainLoopStep();
    EXPECT_TRUE(g.rt.composedAnnouncements.empty()) << "a new count is no news";
}

// The board's digits left to right.
solver::Row rowOf(const GameArray& board)
{
    solver::Row row{};
    for (int i = 1; i <= 9; ++i)
        row[std::size_t(i - 1)] = board(i);
    return row;
}

Text problemItem(int distance) { return textFromUtf8("最短 " + std::to_string(distance) + " 手の問題"); }

// Each distance's command makes a problem exactly that far from solved,
// placed as a given problem is, told as a new problem is, and taken back to
// the game before it.
TEST(GameSession, ProblemsAtEachDistance)
{
    for (int distance : problemDistances) {
        SCOPED_TRACE(distance);
        SessionGame g;
        g.pressAll("12");
        g.command(GameCommand::Answer);
        const Seen before = g.seen();
        const int beeps = g.rt.beeps;
        g.rt.queued.push_back(g.itemNamed(problemItem(distance)).handler);
        g.game.mainLoopStep();

        const solver::Row row = rowOf(g.game.BOARD);
        EXPECT_EQ(solver::distance(row), distance);
        EXPECT_EQ(g.game.PROBLEM, g.game.BOARD);
        EXPECT_EQ(g.game.ANSWER_ORDER, solver::shortestSolution(row).moves);
        for (const char* history : {"TEXT11", "TEXT12", "TEXT13", "TEXT14"})
            EXPECT_EQ(g.rt.texts[history], Text(10, ' ')) << history;
        EXPECT_EQ(g.rt.texts["TEXT15"], g.game.BOARD_TEXT);
        EXPECT_EQ(g.rt.texts["TEXT17"], " 0");
        EXPECT_EQ(g.rt.texts["TEXT4"], "");
        EXPECT_EQ(g.rt.texts["TEXT5"], "");
        EXPECT_EQ(g.game.MOVES, 0);
        EXPECT_EQ(g.rt.beeps, beeps);
        ASSERT_FALSE(g.rt.composedAnnouncements.empty());
        EXPECT_EQ(described(g.rt.composedAnnouncements.back()), "新しい問題、%1 ['" + spacedBoard(g.game.BOARD) + "']");

        // Solved by its answer in exactly that many moves, which the news
        // says is the shortest.
        g.pressAll(std::string(g.game.ANSWER_ORDER.text()));
        EXPECT_TRUE(g.game.boardIsSolved());
        EXPECT_EQ(described(g.rt.composedAnnouncements.back()),
                  "最短の %1 手で正解 ['" + std::to_string(distance) + "'] n=" + std::to_string(distance));

        for (int move = 0; move < distance; ++move)
            g.command(GameCommand::Undo);
        g.command(GameCommand::Undo);
        EXPECT_EQ(g.seen(), before) << "the game before, with its answer shown";
    }
}

// Drawn from all the boards at the distance, each about as often: the twelve
// farthest in 1200 draws.
TEST(GameSession, ProblemsOfADistanceComeFromAllItsBoards)
{
    SessionGame g;
    std::map<solver::Row, int> drawn;
    for (int i = 0; i < 1200; ++i) {
        g.rt.queued.push_back(g.itemNamed(problemItem(solver::farthest)).handler);
        g.game.mainLoopStep();
        ++drawn[rowOf(g.game.BOARD)];
    }
    ASSERT_EQ(drawn.size(), solver::distanceCounts()[solver::farthest]);
    for (const auto& [row, times] : drawn) {
        EXPECT_EQ(solver::distance(row), solver::farthest);
        EXPECT_GT(times, 50) << "expected about 100";
        EXPECT_LT(times, 150) << "expected about 100";
    }
}

// Commands wait in the queue with the clicks and are handled in their turn:
// a click, an undo, a click and a hint give the second click alone, and the
// hint for the board it left.
TEST(GameSession, ChosenCommandsTakeTheirTurnAmongTheClicks)
{
    SessionGame queued;
    queued.rt.queued.push_back([&queued] { queued.game.BUTTON1_ON(); });
    queued.rt.queued.push_back(queued.item(GameCommand::Undo).handler);
    queued.rt.queued.push_back([&queued] { queued.game.BUTTON2_ON(); });
    queued.rt.queued.push_back(queued.item(GameCommand::Hint).handler);
    for (int step = 0; step < 4; ++step)
        queued.game.mainLoopStep();

    SessionGame oneByOne;
    oneByOne.press(2);
    oneByOne.command(GameCommand::Hint);
    EXPECT_EQ(queued.seen(), oneByOne.seen());
    EXPECT_EQ(queued.game.MOVE_ORDER, "2");
    ASSERT_EQ(queued.rt.messages.size(), 1u);
    EXPECT_EQ(queued.rt.messages, oneByOne.rt.messages);
}

}  // namespace
}  // namespace minaris::test
