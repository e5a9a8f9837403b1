#pragma once
// The five operations as data, shared by the game and the solver.

namespace minaris {

// Each operation is two exchanges of four different cells, which reverses a run
// of four positions; so every operation undoes itself. Operation k is row k - 1;
// the fifth wraps from the row's end to its start.
struct Exchanges {
    int firstA, firstB, secondA, secondB;
};
inline constexpr Exchanges operationExchanges[5] = {
    {3, 2, 4, 1}, {4, 3, 5, 2}, {7, 6, 8, 5}, {8, 7, 9, 6}, {8, 2, 9, 1},
};

}  // namespace minaris
