#pragma once
// The player's moves as the states of the game after each of them, for undo
// and redo: taking a move back puts the state before it back whole, making
// it again the state after it, and nothing is read back from the window or
// worked out again from the move.
#include <array>
#include <cstddef>
#include <deque>
#include <optional>

#include "runtime/GameArray.h"
#include "runtime/text/Text.h"

namespace minaris {

// What a move changes: the module's globals that RECORD_MOVE and the
// operation set, and the labels it writes (the five history rows TEXT11 to
// TEXT15 and the count TEXT17; TEXT4 shows MOVE_ORDER).
struct GameState {
    GameArray BOARD;
    float MOVES = 0;
    Text MOVE_ORDER;
    Text BOARD_TEXT;
    std::array<Text, 5> historyRows;
    Text countText;

    friend bool operator==(const GameState&, const GameState&) = default;
};

class MoveHistory {
public:
    // The last this many moves can be taken back, the oldest forgotten
    // first, so that a game that is never restarted keeps a bounded history.
    static constexpr std::size_t mostMovesKept = 10000;

    // A new problem or a restart: this state alone, nothing to take back or
    // make again.
    void start(GameState state);
    // The state after a new move: what was taken back can no longer be made
    // again. The move's order is the order before it with the move after it.
    void moved(GameState state);

    // The state before the current one, which becomes the current one; none
    // with nothing to take back.
    std::optional<GameState> undo();
    // The state after the current one, again the current one.
    std::optional<GameState> redo();

    bool canUndo() const { return current_ > 0; }
    bool canRedo() const { return current_ + 1 < states_.size(); }

private:
    // A state as kept: every state's order is a start of one text, so each
    // keeps only its length, where ten thousand copies of a long game's
    // order would be a copy each.
    struct Kept {
        GameState state;  // MOVE_ORDER left empty
        std::size_t orderLength;
    };
    void keep(GameState state);
    GameState stateAt(std::size_t index) const;

    std::deque<Kept> states_;  // the oldest first
    std::size_t current_ = 0;
    Text moveOrder_;  // the longest order of the states kept
};

}  // namespace minaris
