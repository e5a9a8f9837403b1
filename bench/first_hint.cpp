// minaris-first-hint: the game's hint asked twice in a fresh process, the
// first and a later time, for the bench to count each one's instructions
// under callgrind (--toggle-collect on the function named).
#include "game/Solver.h"

namespace minaris::bench {

// One of the twelve boards 16 moves away, the longest walk. The game's hint
// asks for the whole shortest solution, as here.
const solver::Row farthestBoard = {1, 3, 8, 2, 4, 5, 7, 9, 6};

[[gnu::noinline]] std::size_t firstHint() { return solver::shortestSolution(farthestBoard).moves.size(); }
[[gnu::noinline]] std::size_t laterHint() { return solver::shortestSolution(farthestBoard).moves.size(); }

}  // namespace minaris::bench

int main()
{
    const std::size_t first = minaris::bench::firstHint();
    const std::size_t later = minaris::bench::laterHint();
    return first == 16 && later == 16 ? 0 : 1;
}
