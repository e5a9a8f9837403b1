#pragma once
// The physical floor of making a problem: the work that no program making the
// same answer can skip. Per draw it reads the clock, re-seeds the generator
// from it and turns the draw into an operation; per kept operation it writes
// one byte of the answer. It decides nothing and keeps no board, so any real
// generation costs more.
#include <cstdint>
#include <string>

namespace minaris::bench {

// Makes the given number of draws and keeps the last `kept` of them, one
// byte each; the draws before those overwrite the first byte.
std::string generationFloor(std::int64_t draws, std::int64_t kept);

}  // namespace minaris::bench
