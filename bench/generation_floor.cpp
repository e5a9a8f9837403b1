#include "bench/generation_floor.h"

#include <algorithm>
#include <ctime>

namespace minaris::bench {

std::string generationFloor(std::int64_t draws, std::int64_t kept)
{
    std::string answer(std::size_t(kept), '\0');
    char* const bytes = answer.data();
    const std::int64_t unkept = draws - kept;
    std::uint32_t state = 204;
    std::time_t second = -1;
    std::uint32_t seed = 0;
    for (std::int64_t draw = 0; draw < draws; ++draw) {
        const std::time_t now = std::time(nullptr);
        if (now != second) {
            second = now;
            std::tm local;
            localtime_r(&now, &local);
            seed = std::uint32_t(local.tm_sec);
        }
        state ^= seed;
        std::uint32_t top;
        do {
            state = 2058568021u * state + 1276750819u;
            top = state >> 9;
        } while (top == 0);
        // The operation of a draw in integers: the same as the whole part of
        // top / 2^23 * 5 + 1 in single precision, for every top.
        const std::uint32_t op = ((top * 5 + 2) >> 23) + 1;
        bytes[std::max<std::int64_t>(draw - unkept, 0)] = char('0' + op);
    }
    return answer;
}

}  // namespace minaris::bench
