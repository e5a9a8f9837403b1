#pragma once
// The module MAIN: the game's globals, its main program, its subroutines and
// its event handlers. The subroutines take no arguments and share the globals,
// as the game was first written; keeping them in one object lets tests build a
// fresh game over a runtime of their own.
#include <cstddef>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "game/OperationTable.h"
#include "game/Solver.h"
#include "runtime/GameArray.h"
#include "runtime/Services.h"

namespace minaris {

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

    // The game menu's subroutines (GameMenu.cpp). The menu's commands leave
    // request codes above the count's 9, which the main loop looks at first.
    void SHOW_HINT();
    void SHOW_SHORTEST();
    void READ_BOARD();
    void UNDO_MOVE();
    void REDO_MOVE();
    void COPY_PROBLEM();
    void SHOW_RULES();
    static constexpr float hintRequest = 10;
    static constexpr float shortestRequest = 11;
    static constexpr float undoRequest = 12;
    static constexpr float redoRequest = 13;
    static constexpr float readBoardRequest = 14;
    static constexpr float copyProblemRequest = 15;
    static constexpr float rulesRequest = 16;

    // The first problem given as its board: what GENERATE_PROBLEM leaves, with
    // that board and a shortest solution as the answer.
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

private:
    // A move as undo takes it back: what the move changed that the labels
    // after it no longer hold.
    struct RememberedMove {
        int operation;
        Text droppedRow;  // TEXT11 before the move, pushed out of the history by it
        Text countText;   // TEXT17 before it: the count, or the count and the solved message
        float moves;
    };

    // What a screen reader is told (Announcements.cpp); lead, when given,
    // says which command it was.
    Text spokenBoard() const;
    Text spokenCount() const;
    Text moveNews(const char* lead = nullptr) const;
    Text problemNews(const char* lead) const;
    Text answerNews() const;

    void addGameMenu();
    void runGameMenuRequest();
    void rememberMove();
    void forgetMoves();
    void showUndoState();

    void scramble(float passes);
    Text blankAnswer(std::size_t size);
    bool boardIsSolved() const;

    Services& rt_;
    // The moves that can be taken back, the newest last: the last
    // mostMovesKept of them, the oldest forgotten first, so that a game
    // that is never restarted keeps a bounded history.
    static constexpr std::size_t mostMovesKept = 10000;
    std::deque<RememberedMove> undoMoves_;
    std::vector<RememberedMove> redoMoves_;  // the last taken back last
    int undoCommand_ = -1;
    int redoCommand_ = -1;
    std::optional<solver::Row> firstProblem_;
};

// Digits one by one, as they are pressed or placed, not read as one number:
// "142513" as "1 4 2 5 1 3".
Text spacedDigits(std::string_view digits);

// Inline: the generation applies an operation on every pass.
inline void applyOperation(GameArray& board, int operation)
{
    const Exchanges& e = operationExchanges[operation - 1];
    std::swap(board(e.firstA), board(e.firstB));
    std::swap(board(e.secondA), board(e.secondB));
}

}  // namespace minaris
