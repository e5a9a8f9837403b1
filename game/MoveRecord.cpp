// The move record, the board text and the restart of a problem.
#include "game/MainModule.h"
#include "runtime/text/BasicText.h"

namespace minaris {

void MainModule::RECORD_MOVE()
{
    // Appended in place: a copy of the whole order on every move would make
    // each move cost more than the one before.
    MOVE_ORDER += lastChars(numberText(REQUEST), 1);
    BOARD_TEXT = rt_.text("TEXT12");
    rt_.setText("TEXT11", BOARD_TEXT);
    BOARD_TEXT = rt_.text("TEXT13");
    rt_.setText("TEXT12", BOARD_TEXT);
    BOARD_TEXT = rt_.text("TEXT14");
    rt_.setText("TEXT13", BOARD_TEXT);
    BOARD_TEXT = rt_.text("TEXT15");
    rt_.setText("TEXT14", BOARD_TEXT);
    MAKE_BOARD_TEXT();
    rt_.setText("TEXT15", BOARD_TEXT);
    MOVES = MOVES + 1;
    rt_.setText("TEXT17", numberText(MOVES));
    rt_.setText("TEXT4", MOVE_ORDER);
    REQUEST = 0;
}

void MainModule::MAKE_BOARD_TEXT()
{
    BOARD_TEXT = "";
    // The counter is the global I, left at 10 afterwards.
    for (I = 1; I <= 9; I = I + 1)
        BOARD_TEXT = BOARD_TEXT + hexText(BOARD(toInteger(I))) + " ";
    BOARD_TEXT = BOARD_TEXT + characterOf(13);
}

void MainModule::RETRY()
{
    for (I = 1; I <= 9; I = I + 1)
        BOARD(toInteger(I)) = PROBLEM(toInteger(I));
    BOARD_TEXT = "";
    rt_.setText("TEXT11", BOARD_TEXT);
    rt_.setText("TEXT12", BOARD_TEXT);
    rt_.setText("TEXT13", BOARD_TEXT);
    rt_.setText("TEXT14", BOARD_TEXT);
    MAKE_BOARD_TEXT();
    rt_.setText("TEXT15", BOARD_TEXT);
    MOVES = 0;
    rt_.setText("TEXT17", numberText(MOVES));
    MOVE_ORDER = "";
    rt_.setText("TEXT4", MOVE_ORDER);
    // Only the label is emptied; ANSWER_ORDER stays, so SHOW_ANSWER can still show it.
    rt_.setText("TEXT5", "");
}

}  // namespace minaris
