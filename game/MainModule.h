#pragma once
// The module MAIN: the game's globals, its main program, its subroutines and
// its event handlers. The subroutines take no arguments and share the globals,
// as the game was first written; keeping them in one object lets tests build a
// fresh game over a runtime of their own.
#include <optional>
#include <utility>

#include "game/OperationTable.h"
#include "game/Solver.h"
#include "runtime/GameArray.h"
#include "runtime/Services.h"

namespace minaris {

// How what the game keeps beside the module (GameSession) hears of the main
// program: asked after every wait whether the wait chose a command of its
// own, which it then carries out in place of the main loop's branches, and
// told what each step did.
class MainProgramHook {
public:
    enum class Step { FirstProblem, Move, NewProblem, Answer, Retry };
    virtual bool runChosenCommand() = 0;
    virtual void stepDone(Step step) = 0;

protected:
    ~MainProgramHook() = default;
};

class MainModule {
public:
    explicit MainModule(Services& runtime);
    ~MainModule();
    MainModule(const MainModule&) = delete;
    MainModule& operator=(const MainModule&) = delete;

    // The module whose handlers the exported FE$ entries run.
    static MainModule& active();

    // The first problem, in place of a random one (GivenProblem.cpp); before run().
    void giveFirstProblem(const solver::Row& row);
    // A problem given as its board while the game runs, placed as the first
    // given one is.
    void placeProblem(const solver::Row& row);

    // The hook that start-up and the main loop call; none by default.
    void setHook(MainProgramHook* hook) { hook_ = hook; }

    // Start-up, then the main loop; ends only by ProgramEnd or a run-time error.
    [[noreturn]] void run();
    void startUp();
    void mainLoopStep();

    // Subroutines.
    void CHECK_SOLVED();
    void GENERATE_PROBLEM();
    void SHOW_ANSWER();
    void OPERATION1();
    void OPERATION2();
    void OPERATION3();
    void OPERATION4();
    void OPERATION5();
    void RECORD_MOVE();
    void MAKE_BOARD_TEXT();
    void RETRY();
    void DRAW_DIAGRAMS();

    // The problem given as its board: what GENERATE_PROBLEM leaves, with that
    // board and a shortest solution as the answer.
    void PLACE_GIVEN_PROBLEM();

    // The first two steps of a generation, shared by the given problem: the
    // five history labels blanked, no moves and the count shown as " 0".
    void CLEAR_HISTORY_AND_COUNT();

    // Event handlers.
    void BUTTON1_ON();
    void BUTTON2_ON();
    void BUTTON3_ON();
    void BUTTON4_ON();
    void BUTTON5_ON();
    void BUTTON6_ON();
    void BUTTON7_ON();
    void BUTTON8_ON();
    void EDIT1_CHANGE();
    void TEXT11_CHANGE();
    void TEXT12_CHANGE();
    void TEXT13_CHANGE();
    void TEXT14_CHANGE();
    void TEXT15_CHANGE();

    // The globals.
    GameArray BOARD;
    GameArray PROBLEM;
    float REQUEST = 0;
    float SHUFFLES = 0;
    Text EDIT_TEXT;
    float MOVES = 0;
    Text MOVE_ORDER;
    SharedText ANSWER_ORDER;  // shared with the label that shows it
    Text BOARD_TEXT;
    float OP = 0;
    float LAST_OP = 0;
    float PREV_OP = 0;
    float I = 0;

    // A count in EDIT1 beyond this gives this many passes: counting up by one
    // in single precision stops at 2^24, and a count beyond the single range
    // would end the program with an overflow.
    static constexpr float largestCount = 16777215.0f;

    // Whether the board reads 1 to 9.
    bool boardIsSolved() const;

private:
    void scramble(float passes);

    Services& rt_;
    MainProgramHook* hook_ = nullptr;
    std::optional<solver::Row> givenProblem_;
};

// Inline: the generation applies an operation on every pass.
inline void applyOperation(GameArray& board, int operation)
{
    const Exchanges& e = operationExchanges[operation - 1];
    std::swap(board(e.firstA), board(e.firstB));
    std::swap(board(e.secondA), board(e.secondB));
}

}  // namespace minaris
