#include "bench/generation_floor.h"

#include <algorithm>

#include "bench/clock_seeded_draws.h"

namespace minaris::bench {

std::string generationFloor(std::int64_t draws, std::int64_t kept)
{
    std::string answer(std::size_t(kept), '\0');
    char* const bytes = answer.data();
    const std::int64_t unkept = draws - kept;
    ClockSeededDraws clockDraws;
    for (std::int64_t draw = 0; draw < draws; ++draw) {
        const std::uint32_t top = clockDraws.next();
        // The operation of a draw in integers: the same as the whole part of
        // top / 2^23 * 5 + 1 in single precision, for every top.
        const std::uint32_t op = ((top * 5 + 2) >> 23) + 1;
        bytes[std::max<std::int64_t>(draw - unkept, 0)] = char('0' + op);
    }
    return answer;
}

}  // namespace minaris::bench
