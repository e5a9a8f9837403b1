// The five operations and the event handlers.
#include "game/MainModule.h"

namespace minaris {

void MainModule::OPERATION1() { applyOperation(BOARD, 1); }
void MainModule::OPERATION2() { applyOperation(BOARD, 2); }
void MainModule::OPERATION3() { applyOperation(BOARD, 3); }
void MainModule::OPERATION4() { applyOperation(BOARD, 4); }
void MainModule::OPERATION5() { applyOperation(BOARD, 5); }

void MainModule::BUTTON1_ON()
{
    applyOperation(BOARD, 1);
    REQUEST = 1;
}
void MainModule::BUTTON2_ON()
{
    applyOperation(BOARD, 2);
    REQUEST = 2;
}
void MainModule::BUTTON3_ON()
{
    applyOperation(BOARD, 3);
    REQUEST = 3;
}
void MainModule::BUTTON4_ON()
{
    applyOperation(BOARD, 4);
    REQUEST = 4;
}
void MainModule::BUTTON5_ON()
{
    applyOperation(BOARD, 5);
    REQUEST = 5;
}
void MainModule::BUTTON6_ON() { REQUEST = 6; }
void MainModule::BUTTON7_ON() { REQUEST = 7; }
void MainModule::BUTTON8_ON() { REQUEST = 8; }
void MainModule::EDIT1_CHANGE() { REQUEST = 9; }

// The history labels raise no change event; these are exported all the same.
void MainModule::TEXT11_CHANGE() { }
void MainModule::TEXT12_CHANGE() { }
void MainModule::TEXT13_CHANGE() { }
void MainModule::TEXT14_CHANGE() { }
void MainModule::TEXT15_CHANGE() { }

}  // namespace minaris
