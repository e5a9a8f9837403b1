#pragma once
// A problem given as its board ("218954367", the digits from left to right,
// blanks between them allowed as the window shows them) in place of the first
// random one: the nine digits that the game menu's copy puts on the clipboard.
#include <optional>
#include <string>
#include <string_view>

#include "game/Solver.h"

namespace minaris {

struct GivenProblem {
    solver::Row row{};
    // What is wrong with the board, for the command line; empty when it is one
    // that the operations make and not the solved board.
    std::string complaint;
    // The same as the game's message tells it.
    enum class Fault { None, NotABoard, Unreachable, Solved } fault = Fault::None;
};
GivenProblem readProblemBoard(std::string_view board);

// A problem as the clipboard may hold it: a board as readProblemBoard takes
// it, with blank space around it (a copied line's end), or a link of the
// page that names one (ProblemLink.h). A link that names no one problem is
// no board.
GivenProblem readPastedProblem(std::string_view clipboard);

}  // namespace minaris
