#pragma once
// The solver's distance table as the build found it, carried inside every
// program that links the solver (written by tools/make_distance_table.cpp);
// table() gives it.
#include "game/Solver.h"

namespace minaris::solver {

extern const DistanceTable builtInTable;

}  // namespace minaris::solver
