// The solver's answers, walked on the distance table that the program
// carries built in (table()).
#include "game/Solver.h"

namespace minaris::solver {

int distance(const Row& row) { return check(row) == Fault::None ? table().at(row) : -1; }

namespace {

// The lowest-numbered operation that brings a board at distance d one nearer.
int downhill(const Row& row, int d)
{
    for (int operation = 1; operation <= 5; ++operation) {
        if (table().at(applied(row, operation)) == d - 1)
            return operation;
    }
    return 0;
}

}  // namespace

int hint(const Row& row)
{
    const int d = distance(row);
    return d > 0 ? downhill(row, d) : 0;
}

Solution shortestSolution(const Row& row)
{
    Solution solution;
    solution.fault = check(row);
    if (solution.fault != Fault::None)
        return solution;
    Row board = row;
    for (int d = table().at(board); d > 0; --d) {
        const int operation = downhill(board, d);
        solution.moves += char('0' + operation);
        board = applied(board, operation);
    }
    return solution;
}

std::array<std::size_t, farthest + 1> distanceCounts() { return table().counts(); }

Row boardAtDistance(int distance, std::size_t nth) { return table().boardAt(distance, nth); }

}  // namespace minaris::solver
