#pragma once
// The yardstick for making a problem: the same work per pass as the game's
// generation (read the time of day, re-seed, draw, refuse, four exchanges,
// keep one digit), written as tightly as C++ allows.
#include <cstdint>
#include <string>

namespace minaris::bench {

struct BareResult {
    std::string digits;  // oldest first
    int board[10];
    std::int64_t draws;  // refused ones included
};

BareResult bareGeneration(std::int64_t passes);

}  // namespace minaris::bench
