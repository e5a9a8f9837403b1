#include "game/MoveHistory.h"

#include <utility>

namespace minaris {

void MoveHistory::start(GameState state)
{
    states_.clear();
    keep(std::move(state), nullptr);
}

void MoveHistory::moved(GameState state)
{
    // A history that has seen no start has no state before this move.
    if (states_.empty()) {
        start(std::move(state));
        return;
    }
    forgetWhatWasTakenBack();
    std::shared_ptr<Problem> problem = states_.back().problem;
    // An order that is no continuation of the problem's (never one that
    // RECORD_MOVE makes) cannot stand on the states kept before it: they
    // keep lengths of a text that does not hold it, so they go, and the
    // state starts the history afresh.
    if (!state.MOVE_ORDER.startsWith(problem->moveOrder)) {
        start(std::move(state));
        return;
    }
    keep(std::move(state), std::move(problem));
}

void MoveHistory::newProblem(GameState state)
{
    if (states_.empty()) {
        start(std::move(state));
        return;
    }
    forgetWhatWasTakenBack();
    keep(std::move(state), nullptr);
}

void MoveHistory::problemChanged(const ProblemState& problem)
{
    if (!states_.empty())
        states_[current_].problem->state = problem;
}

// Drops the states after the current one, and what the current problem's
// order held for them.
void MoveHistory::forgetWhatWasTakenBack()
{
    states_.resize(current_ + 1);
    Problem& problem = *states_.back().problem;
    problem.moveOrder = problem.moveOrder.start(states_.back().orderLength);
}

// Kept with the problem given, or with a problem of its own when none is.
void MoveHistory::keep(GameState state, std::shared_ptr<Problem> problem)
{
    if (!problem)
        problem = std::make_shared<Problem>();
    // The order goes on from the problem's (or is the first of a problem):
    // it holds every start that the problem's states keep the length of.
    problem->moveOrder = state.MOVE_ORDER;
    problem->state = std::move(state.problem);
    state.problem = {};
    const std::size_t length = state.MOVE_ORDER.size();
    state.MOVE_ORDER = SharedText();
    states_.push_back({std::move(state), std::move(problem), length});
    if (states_.size() > mostMovesKept + 1)
        states_.pop_front();
    current_ = states_.size() - 1;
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
    const Kept& kept = states_[index];
    GameState state = kept.state;
    state.MOVE_ORDER = kept.problem->moveOrder.start(kept.orderLength);
    state.problem = kept.problem->state;
    return state;
}

}  // namespace minaris
