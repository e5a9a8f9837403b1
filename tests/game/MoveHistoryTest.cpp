// The states kept for undo and redo: which state each step makes current,
// what a new move or a new start forgets, and the bound on a long game.
#include "game/MoveHistory.h"

#include <gtest/gtest.h>

namespace minaris::test {
namespace {

// A state known by its order and count; the rest comes back with them.
GameState stateWithOrder(const Text& order)
{
    GameState state;
    state.MOVE_ORDER = order;
    state.MOVES = float(order.size());
    state.BOARD(1) = std::int16_t(order.size() % 7);
    state.BOARD_TEXT = "board " + order;
    state.historyRows = {"a", "b", "c", "d", order};
    state.countText = " " + std::to_string(order.size());
    return state;
}

// Steps: a digit is a move of that operation, u an undo, r a redo, s a new
// start (a new problem or a restart).
struct Played {
    GameState current;
    bool canUndo;
    bool canRedo;
};

Played play(const std::string& steps)
{
    MoveHistory history;
    GameState current = stateWithOrder("");
    history.start(current);
    for (char step : steps) {
        std::optional<GameState> next;
        if (step == 'u')
            next = history.undo();
        else if (step == 'r')
            next = history.redo();
        else if (step == 's')
            history.start(current = stateWithOrder(""));
        else
            history.moved(current = stateWithOrder(current.MOVE_ORDER.text() + step));
        if (next)
            current = *next;
    }
    return {current, history.canUndo(), history.canRedo()};
}

TEST(MoveHistory, EachStepLeavesTheStateItShould)
{
    struct Row {
        const char* steps;
        const char* order;  // of the state current after them
        bool canUndo;
        bool canRedo;
    };
    const Row rows[] = {
        {"", "", false, false},
        {"u", "", false, false},
        {"r", "", false, false},
        {"1", "1", true, false},
        {"12u", "1", true, true},
        {"12uu", "", false, true},
        {"12uuu", "", false, true},
        {"12uur", "1", true, true},
        {"12uurr", "12", true, false},
        {"12uurrr", "12", true, false},
        // A new move forgets what was taken back, wherever it is made.
        {"12u3", "13", true, false},
        {"12u3r", "13", true, false},
        {"12uu3", "3", true, false},
        {"12u3uu", "", false, true},
        {"12u3uurr", "13", true, false},
        {"123uu45uuurrr", "145", true, false},
        // A new start forgets both.
        {"12s", "", false, false},
        {"12us", "", false, false},
        {"12s3u", "", false, true},
        {"12s3ur", "3", true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.steps);
        const Played played = play(row.steps);
        EXPECT_EQ(played.current, stateWithOrder(row.order)) << "the state comes back whole";
        EXPECT_EQ(played.canUndo, row.canUndo);
        EXPECT_EQ(played.canRedo, row.canRedo);
    }
}

// New problems kept beside the moves: each with its own order and its own
// problem part, every state of a problem sharing the part as last changed.
TEST(MoveHistory, NewProblemsKeepTheProblemsBefore)
{
    auto onProblem = [](const Text& order, std::int16_t problem, bool answerShown = false) {
        GameState state = stateWithOrder(order);
        state.problem.PROBLEM(1) = problem;
        state.problem.ANSWER_ORDER = SharedText("answer " + std::to_string(problem));
        state.problem.answerShown = answerShown;
        return state;
    };
    MoveHistory history;
    history.start(onProblem("", 1));
    history.moved(onProblem("1", 1));
    history.moved(onProblem("12", 1));
    history.problemChanged(onProblem("12", 1, true).problem);
    history.newProblem(onProblem("", 2));
    history.moved(onProblem("3", 2));
    history.newProblem(onProblem("", 3));

    const GameState back[] = {onProblem("3", 2), onProblem("", 2), onProblem("12", 1, true), onProblem("1", 1, true),
                              onProblem("", 1, true)};
    for (const GameState& expected : back)
        EXPECT_EQ(history.undo(), expected);
    EXPECT_FALSE(history.canUndo());
    const GameState forth[] = {onProblem("1", 1, true), onProblem("12", 1, true), onProblem("", 2), onProblem("3", 2),
                               onProblem("", 3)};
    for (const GameState& expected : forth)
        EXPECT_EQ(history.redo(), expected);
    EXPECT_FALSE(history.canRedo());

    // Back on the first problem, a move there forgets the problems after it
    // and goes on from the order it came back to.
    for (int i = 0; i < 4; ++i)
        history.undo();
    history.moved(onProblem("14", 1, true));
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.undo(), onProblem("1", 1, true));
    EXPECT_EQ(history.redo(), onProblem("14", 1, true));
}

// An order that does not go on from the one before (RECORD_MOVE never makes
// one) cannot stand on the states kept before it: they go, and it is kept
// whole.
TEST(MoveHistory, AnOrderThatDoesNotGoOnStartsAfresh)
{
    MoveHistory history;
    history.start(stateWithOrder(""));
    history.moved(stateWithOrder("1"));
    history.moved(stateWithOrder("12"));
    ASSERT_TRUE(history.undo());
    history.moved(stateWithOrder("34"));
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
    history.moved(stateWithOrder("345"));
    EXPECT_EQ(history.undo(), stateWithOrder("34"));
    EXPECT_EQ(history.redo(), stateWithOrder("345"));
}

// The moves of a game that is never restarted: the last 10,000 can be taken
// back and made again, each state whole, the ones before them forgotten.
TEST(MoveHistory, KeepsTheLastTenThousandMoves)
{
    ASSERT_EQ(MoveHistory::mostMovesKept, 10000u);
    MoveHistory history;
    history.start(stateWithOrder(""));
    Text order;
    for (int move = 1; move <= 10005; ++move) {
        order += char('1' + move % 5);
        history.moved(stateWithOrder(order));
    }
    int undone = 0;
    while (const std::optional<GameState> state = history.undo()) {
        ++undone;
        if (undone % 2500 == 0 || undone >= 9999) {
            ASSERT_EQ(*state, stateWithOrder(order.substr(0, order.size() - std::size_t(undone)))) << undone;
        }
    }
    EXPECT_EQ(undone, 10000);
    EXPECT_FALSE(history.canUndo());
    int redone = 0;
    std::optional<GameState> last;
    while (const std::optional<GameState> state = history.redo()) {
        ++redone;
        last = state;
    }
    EXPECT_EQ(redone, 10000);
    ASSERT_TRUE(last);
    EXPECT_EQ(*last, stateWithOrder(order));
}

}  // namespace
}  // namespace minaris::test
