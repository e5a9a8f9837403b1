#include "game/MoveHistory.h"

#include <utility>

namespace minaris {

void MoveHistory::start(GameState state)
{
    states_.clear();
    moveOrder_.clear();
    keep(std::move(state));
    current_ = 0;
}

void MoveHistory::moved(GameState state)
{
    // A history that has seen no start has no state before this move.
    if (states_.empty()) {
        start(std::move(state));
        return;
    }
    states_.resize(current_ + 1);
    moveOrder_.resize(states_.back().orderLength);
    keep(std::move(state));
    if (states_.size() > mostMovesKept + 1)
        states_.pop_front();
    current_ = states_.size() - 1;
}

void MoveHistory::keep(GameState state)
{
    // An order that is no continuation of the text (never one that
    // RECORD_MOVE makes) starts the text afresh: the states before it keep
    // their lengths of a text that no longer holds their orders, so they go.
    if (state.MOVE_ORDER.compare(0, moveOrder_.size(), moveOrder_) != 0) {
        states_.clear();
        moveOrder_.clear();
    }
    moveOrder_.append(state.MOVE_ORDER, moveOrder_.size());
    const std::size_t length = state.MOVE_ORDER.size();
    state.MOVE_ORDER.clear();
    states_.push_back({std::move(state), length});
}

std::optional<GameState> MoveHistory::undo()
{
    if (!canUndo())
        return std::nullopt;
    --current_;
    return stateAt(current_);
}

std::optional<GameState> MoveHistory::redo()
{
    if (!canRedo())
        return std::nullopt;
    ++current_;
    return stateAt(current_);
}

GameState MoveHistory::stateAt(std::size_t index) const
{
    GameState state = states_[index].state;
    state.MOVE_ORDER = moveOrder_.substr(0, states_[index].orderLength);
    return state;
}

}  // namespace minaris
