// The game menu: a hint and the shortest solution for the board on screen,
// the whole state of the game read out in one message, and undo and redo of
// the player's moves. Its commands reach the game as the
// buttons do: a short handler run by a wait leaves a request code, and the
// main loop does the work.
#include "game/MainModule.h"
#include "game/Solver.h"
#include "runtime/text/BasicText.h"
#include "runtime/text/Utf8Text.h"

namespace minaris {

namespace {

solver::Solution solutionOf(const GameArray& board)
{
    solver::Row row{};
    for (int i = 1; i <= 9; ++i)
        row[std::size_t(i - 1)] = board(i);
    return solver::shortestSolution(row);
}

}  // namespace

void MainModule::addGameMenu()
{
    rt_.addMenuCommand(textFromUtf8("ヒント(&H)"), {}, [this] { REQUEST = hintRequest; });
    rt_.addMenuCommand(textFromUtf8("最短解答(&S)"), {}, [this] { REQUEST = shortestRequest; });
    rt_.addMenuCommand(textFromUtf8("盤面を読む(&B)"), {}, [this] { REQUEST = readBoardRequest; });
    rt_.addMenuSeparator();
    undoCommand_ = rt_.addMenuCommand(textFromUtf8("元に戻す(&U)"), {"Ctrl+Z"}, [this] { REQUEST = undoRequest; });
    redoCommand_ =
        rt_.addMenuCommand(textFromUtf8("再実行(&R)"), {"Ctrl+Y", "Ctrl+Shift+Z"}, [this] { REQUEST = redoRequest; });
    rt_.addMenuSeparator();
    rt_.addMenuCommand(textFromUtf8("問題をコピー(&C)"), {}, [this] { REQUEST = copyProblemRequest; });
    rt_.addMenuSeparator();
    rt_.addMenuCommand(textFromUtf8("遊び方(&P)"), {}, [this] { REQUEST = rulesRequest; });
    showUndoState();
}

void MainModule::runGameMenuRequest()
{
    if (REQUEST == hintRequest)
        SHOW_HINT();
    else if (REQUEST == shortestRequest)
        SHOW_SHORTEST();
    else if (REQUEST == readBoardRequest)
        READ_BOARD();
    else if (REQUEST == undoRequest)
        UNDO_MOVE();
    else if (REQUEST == redoRequest)
        REDO_MOVE();
    else if (REQUEST == copyProblemRequest)
        COPY_PROBLEM();
    else if (REQUEST == rulesRequest)
        SHOW_RULES();
}

void MainModule::SHOW_HINT()
{
    // The first move of the shortest solution, named as its button is.
    static const Text buttons[] = {textFromUtf8("Ｆ１"), textFromUtf8("Ｆ２"), textFromUtf8("Ｆ３"),
                                   textFromUtf8("Ｆ４"), textFromUtf8("Ｆ５")};
    const solver::Solution solution = solutionOf(BOARD);
    if (solution.moves.empty())
        rt_.message(textFromUtf8("揃っています"));
    else
        rt_.message(textFromUtf8("あと") + numberText(float(solution.moves.size())) +
                    textFromUtf8(" 手で揃います。次は ") + buttons[solution.moves[0] - '1']);
    REQUEST = 0;
}

void MainModule::SHOW_SHORTEST()
{
    const solver::Solution solution = solutionOf(BOARD);
    if (solution.moves.empty())
        rt_.message(textFromUtf8("揃っています"));
    else
        rt_.message(textFromUtf8("最短") + numberText(float(solution.moves.size())) + textFromUtf8(" 手: ") +
                    solution.moves);
    REQUEST = 0;
}

// What a player who cannot see the window needs of it at once, in one box,
// which a screen reader reads as it opens: the board, the count, the order of
// the operations pressed, and whether the board is solved.
void MainModule::READ_BOARD()
{
    // One line: Orca 43 reads a message box's text of several lines not at all.
    const Text comma = textFromUtf8("、");
    const Text order = MOVE_ORDER.empty() ? textFromUtf8("なし") : spacedDigits(MOVE_ORDER);
    rt_.message(textFromUtf8("盤面 ") + spokenBoard() + comma + spokenCount() + comma + textFromUtf8("操作順序 ") +
                order + comma + textFromUtf8(boardIsSolved() ? "揃っています" : "まだ揃っていません"));
    REQUEST = 0;
}

void MainModule::rememberMove()
{
    // Only an operation is a move that can be taken back; every code that
    // reaches RECORD_MOVE is one.
    const int operation = toInteger(REQUEST);
    if (operation < 1 || operation > 5)
        return;
    if (undoMoves_.size() == mostMovesKept)
        undoMoves_.pop_front();
    undoMoves_.push_back({operation, rt_.text("TEXT11"), rt_.text("TEXT17"), MOVES});
}

void MainModule::forgetMoves()
{
    undoMoves_.clear();
    redoMoves_.clear();
    showUndoState();
}

void MainModule::showUndoState()
{
    rt_.enableMenuCommand(undoCommand_, !undoMoves_.empty());
    rt_.enableMenuCommand(redoCommand_, !redoMoves_.empty());
}

// RECORD_MOVE the other way round: the operation again (each undoes itself),
// the history down by one with the row that the move pushed out back on top,
// and the count, its label and the operation order as they were.
void MainModule::UNDO_MOVE()
{
    // A command queued twice finds nothing left the second time.
    if (undoMoves_.empty())
        return;
    const RememberedMove move = undoMoves_.back();
    undoMoves_.pop_back();
    applyOperation(BOARD, move.operation);
    BOARD_TEXT = rt_.text("TEXT14");
    rt_.setText("TEXT15", BOARD_TEXT);
    BOARD_TEXT = rt_.text("TEXT13");
    rt_.setText("TEXT14", BOARD_TEXT);
    BOARD_TEXT = rt_.text("TEXT12");
    rt_.setText("TEXT13", BOARD_TEXT);
    BOARD_TEXT = rt_.text("TEXT11");
    rt_.setText("TEXT12", BOARD_TEXT);
    rt_.setText("TEXT11", move.droppedRow);
    MOVES = move.moves;
    rt_.setText("TEXT17", move.countText);
    MOVE_ORDER.pop_back();
    rt_.setText("TEXT4", MOVE_ORDER);
    redoMoves_.push_back(move);
    showUndoState();
    REQUEST = 0;
    rt_.announce(moveNews("元に戻す"));
}

// The move made again as its button made it: the handler's operation and
// code, then what the main loop does for a move.
void MainModule::REDO_MOVE()
{
    if (redoMoves_.empty())
        return;
    const int operation = redoMoves_.back().operation;
    redoMoves_.pop_back();
    applyOperation(BOARD, operation);
    REQUEST = float(operation);
    rememberMove();
    RECORD_MOVE();
    showUndoState();
    CHECK_SOLVED();
    rt_.announce(moveNews("再実行"));
}

}  // namespace minaris
