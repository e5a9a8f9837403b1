#pragma once
// What the game keeps beside the module MAIN: the game menu and its commands
// (a hint and the shortest solution for the board on screen, the board read
// out, undo and redo of the player's moves, the problem copied, how to play)
// and the news for a screen reader of what each step did. The module's
// globals, subroutines and handlers stay as they were first written; the
// session hears of the main program through its hook.
#include <optional>

#include "game/GameText.h"
#include "game/MainModule.h"
#include "game/MoveHistory.h"
#include "runtime/Services.h"

namespace minaris {

// In the order of the game menu.
enum class GameCommand { Hint, Shortest, ReadBoard, Undo, Redo, CopyProblem, Rules };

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
    void choose(GameCommand command) { chosen_ = command; }
    // The command carried out now.
    void carryOut(GameCommand command);

private:
    bool runChosenCommand() override;
    void stepDone(Step step) override;

    void showHint();
    void showShortest();
    void readBoard();
    void undoMove();
    void redoMove();
    void copyProblem();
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

    MainModule& game_;
    Services& rt_;
    MoveHistory history_;
    std::optional<GameCommand> chosen_;
    // Whether the answer label shows the current problem's answer, as the
    // steps left it; read from the label, a long answer would be copied on
    // every move.
    bool answerShown_ = false;
    int undoItem_ = -1;
    int redoItem_ = -1;
};

}  // namespace minaris
