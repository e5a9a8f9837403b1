#pragma once
// What the game keeps beside the module MAIN: the game menu and its commands
// (a hint and the shortest solution for the board on screen, the board read
// out, the buttons 解答 and やり直し, undo and redo of the player's moves, new
// problems and restarts, problems of a chosen distance from solved, the
// problem copied and pasted, how to play) and the news for a screen reader of what each
// step did. The module's
// globals, subroutines and handlers stay as they were first written; the
// session hears of the main program through its hook.
#include <optional>

#include "game/GameText.h"
#include "game/MainModule.h"
#include "game/MoveHistory.h"
#include "game/Solver.h"
#include "runtime/Services.h"

namespace minaris {

// In the order of the game menu.
enum class GameCommand { Hint, Shortest, ReadBoard, Answer, Retry, Undo, Redo, CopyProblem, PasteProblem, Rules };

// The distances from solved of the problems that the game menu makes, from
// easy to the farthest any board lies; between Redo and CopyProblem.
inline constexpr int problemDistances[] = {4, 8, 12, solver::farthest};

class GameSession final : private MainProgramHook {
public:
    // Adds the game menu; the module calls the session until it is gone.
    GameSession(MainModule& module, Services& runtime);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // What a command's menu item or key does when a wait runs it: the command
    // is left for the main loop, which carries it out after that wait, so that
    // commands and clicks are handled one at a time in the order queued.
    // Answer and Retry press their button instead, and the main loop handles
    // the press as it handles the button's click.
    void choose(GameCommand command);
    // The same for the command that makes a problem this many moves from
    // solved.
    void chooseProblemAt(int distance) { chosenDistance_ = distance; }
    // The command carried out now; Answer and Retry only pressed.
    void carryOut(GameCommand command);
    // A problem drawn evenly from the boards this many moves from solved,
    // placed now as a given problem is.
    void makeProblemAt(int distance);

private:
    bool runChosenCommand() override;
    void stepDone(Step step) override;

    void showHint();
    void showShortest();
    void readBoard();
    void undoMove();
    void redoMove();
    void copyProblem();
    void pasteProblem();
    void showRules();

    GameState currentState();
    ProblemState currentProblem() const;
    void restore(const GameState& state);
    void showUndoState();

    // What a screen reader is told.
    ComposedText spokenBoard() const;
    ComposedText spokenCount() const;
    ComposedText moveNews() const;
    ComposedText problemNews(GameText lead) const;
    ComposedText answerNews() const;
    ComposedText solvedNews() const;

    MainModule& game_;
    Services& rt_;
    MoveHistory history_;
    std::optional<GameCommand> chosen_;
    std::optional<int> chosenDistance_;
    // Whether the answer label shows the current problem's answer, as the
    // steps left it; read from the label, a long answer would be copied on
    // every move.
    bool answerShown_ = false;
    int undoItem_ = -1;
    int redoItem_ = -1;
};

}  // namespace minaris
