#pragma once
// The game's run, the same on every platform: the module MAIN over the
// services that a program's runtime gives, what the game keeps beside it, the
// first problem when one was given, then its main program.
#include <optional>
#include <string>
#include <string_view>

#include "game/Solver.h"
#include "runtime/Services.h"

namespace minaris {

// Returns only by the exception that ends the program (ProgramEnd) or a
// run-time error, as MainModule::run() does.
[[noreturn]] void runGame(Services& services, const std::optional<solver::Row>& firstProblem);

// --problem BOARD as a program's command line takes it: the board's row kept
// in firstProblem, or what is wrong with the board.
std::optional<std::string> takeProblemOption(std::string_view board, std::optional<solver::Row>& firstProblem);

}  // namespace minaris
