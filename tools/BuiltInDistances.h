#pragma once
// The solver's distance table as the build found it, carried inside
// minaris-solve (written by tools/make_distance_table.cpp).
#include "game/Solver.h"

namespace minaris::solver {

extern const DistanceTable::Distances builtInDistances;

}  // namespace minaris::solver
