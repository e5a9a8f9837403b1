// The five operations and the event handlers. Each operation is two exchanges
// of four different cells, which reverses a run of four positions; so every
// operation undoes itself.
#include <utility>

#include "game/MainModule.h"

namespace minaris {

namespace {

struct Exchanges {
    int firstA, firstB, secondA, secondB;
};

// Operation k is row k - 1; the fifth wraps from the row's end to its start.
constexpr Exchanges operationTable[5] = {
    {3, 2, 4, 1},
    {4, 3, 5, 2},
    {7, 6, 8, 5},
    {8, 7, 9, 6},
    {8, 2, 9, 1},
};

}  // namespace

void MainModule::applyOperation(int operation)
{
    const Exchanges& e = operationTable[operation - 1];
    std::swap(BOARD(e.firstA), BOARD(e.firstB));
    std::swap(BOARD(e.secondA), BOARD(e.secondB));
}

void MainModule::OPERATION1() { applyOperation(1); }
void MainModule::OPERATION2() { applyOperation(2); }
void MainModule::OPERATION3() { applyOperation(3); }
void MainModule::OPERATION4() { applyOperation(4); }
void MainModule::OPERATION5() { applyOperation(5); }

void MainModule::BUTTON1_ON() { applyOperation(1); REQUEST = 1; }
void MainModule::BUTTON2_ON() { applyOperation(2); REQUEST = 2; }
void MainModule::BUTTON3_ON() { applyOperation(3); REQUEST = 3; }
void MainModule::BUTTON4_ON() { applyOperation(4); REQUEST = 4; }
void MainModule::BUTTON5_ON() { applyOperation(5); REQUEST = 5; }
void MainModule::BUTTON6_ON() { REQUEST = 6; }
void MainModule::BUTTON7_ON() { REQUEST = 7; }
void MainModule::BUTTON8_ON() { REQUEST = 8; }
void MainModule::EDIT1_CHANGE() { REQUEST = 9; }

// The history labels raise no change event; these are exported all the same.
void MainModule::TEXT11_CHANGE() {}
void MainModule::TEXT12_CHANGE() {}
void MainModule::TEXT13_CHANGE() {}
void MainModule::TEXT14_CHANGE() {}
void MainModule::TEXT15_CHANGE() {}

}  // namespace minaris
