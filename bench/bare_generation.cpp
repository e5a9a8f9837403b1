/*
 * Draws operations 1 to 5, refuses those that would only undo earlier ones, and carries out each
 * accepted one as two exchanges on the board.
 */
#include "bench/bare_generation.h"

#include <utility>

#include "bench/clock_seeded_draws.h"

namespace minaris::bench {

BareResult bareGeneration(std::int64_t passes)
{
    static constexpr int exchanges[6][4] = {{0, 0, 0, 0}, {3, 2, 4, 1}, {4, 3, 5, 2},
                                            {7, 6, 8, 5}, {8, 7, 9, 6}, {8, 2, 9, 1}};
    // Indexed by the new operation, then the one between. Operations 1 and 3 share no place, so 1,
    // 3, 1 comes to 3 alone and is refused.
    static constexpr bool refusedAfter[6][6] = {
        {}, {0, 0, 0, 1, 1, 0}, {0, 0, 0, 0, 1, 0}, {0, 1, 0, 0, 0, 0}, {0, 1, 1, 0, 0, 0}, {}};
    BareResult result{std::string(std::size_t(passes), '\0'), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0};
    ClockSeededDraws clockDraws;
    int last = 0;
    // 0 and 6 match no operation, so the first draw is accepted.
    int previous = 6;
    std::int64_t draws = 0;
    for (std::int64_t pass = 0; pass < passes; ++pass) {
        int op;
        do {
            ++draws;
            const std::uint32_t top = clockDraws.next();
            op = int(float(top) * (1.0f / 8388608.0f) * 5 + 1);
        } while (op == last || (op == previous && refusedAfter[op][last]));
        const int* e = exchanges[op];
        std::swap(result.board[e[0]], result.board[e[1]]);
        std::swap(result.board[e[2]], result.board[e[3]]);
        previous = last;
        last = op;
        result.digits[std::size_t(pass)] = char('0' + op);
    }
    result.draws = draws;
    return result;
}

}  // namespace minaris::bench
