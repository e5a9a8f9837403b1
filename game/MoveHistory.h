#pragma once
// The player's moves, new problems and restarts as the states of the game
// after each of them, for undo and redo: taking a step back puts the state
// before it back whole, making it again the state after it, and nothing is
// read back from the window or worked out again from the step.
#include <array>
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string_view>

#include "runtime/GameArray.h"
#include "runtime/text/SharedText.h"
#include "runtime/text/Text.h"

namespace minaris {

// What a new problem or a restart changes beside what a move does, and a move
// leaves alone: the problem's board, its answer and whether the answer label
// TEXT5 shows it, and what the scramble left of the operations drawn.
struct ProblemState {
    GameArray PROBLEM;
    SharedText ANSWER_ORDER;
    bool answerShown = false;
    float OP = 0;
    float LAST_OP = 0;
    float PREV_OP = 0;

    friend bool operator==(const ProblemState& a, const ProblemState& b)
    {
        return a.PROBLEM == b.PROBLEM && a.ANSWER_ORDER == std::string_view(b.ANSWER_ORDER.text()) &&
            a.answerShown == b.answerShown && a.OP == b.OP && a.LAST_OP == b.LAST_OP && a.PREV_OP == b.PREV_OP;
    }
};

// What a move changes: the module's globals that RECORD_MOVE and the
// operation set, and the labels it writes (the five history rows TEXT11 to
// TEXT15 and the count TEXT17; TEXT4 shows MOVE_ORDER); and the problem that
// the move was made on.
struct GameState {
    GameArray BOARD;
    float MOVES = 0;
    SharedText MOVE_ORDER;
    Text BOARD_TEXT;
    std::array<Text, 5> historyRows;
    Text countText;
    ProblemState problem;

    friend bool operator==(const GameState&, const GameState&) = default;
};

class MoveHistory {
public:
    // The last this many steps (moves, new problems and restarts) can be
    // taken back, the oldest forgotten first, so that a game that is never
    // restarted keeps a bounded history.
    static constexpr std::size_t mostMovesKept = 10000;

    // The first problem: this state alone, nothing to take back or make
    // again.
    void start(GameState state);
    // The state after a new move: what was taken back can no longer be made
    // again. The move's order is the order before it with the move after it,
    // on the same problem.
    void moved(GameState state);
    // The first state of a new problem or of a restart: what was taken back
    // can no longer be made again, and the states before it stay, so that
    // taking it back brings the problem before with its moves.
    void newProblem(GameState state);
    // The current problem changed without a move (its answer shown): every
    // state kept of that problem has it so.
    void problemChanged(const ProblemState& problem);

    // The state before the current one, which becomes the current one; none
    // with nothing to take back.
    std::optional<GameState> undo();
    // The state after the current one, again the current one.
    std::optional<GameState> redo();

    bool canUndo() const { return current_ > 0; }
    bool canRedo() const { return current_ + 1 < states_.size(); }

private:
    // The states of one problem, from its first to the last kept: every
    // state's order is a start of one text, so each keeps only its length,
    // and the text is shared with the game that grows it, never copied.
    // The problem's part is the same for all of them.
    struct Problem {
        SharedText moveOrder;  // the longest order of the problem's states
        ProblemState state;
    };
    struct Kept {
        GameState state;  // MOVE_ORDER left empty, the problem's part in problem
        std::shared_ptr<Problem> problem;
        std::size_t orderLength;
    };
    void keep(GameState state, std::shared_ptr<Problem> problem);
    void forgetWhatWasTakenBack();
    GameState stateAt(std::size_t index) const;

    std::deque<Kept> states_;  // the oldest first
    std::size_t current_ = 0;
};

}  // namespace minaris
