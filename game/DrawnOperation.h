#pragma once
// Turning a random draw into an operation, in whole numbers.
#include <cstdint>

namespace minaris {

// A draw r = numerator / 2^23 gives the operation floor(r * 5 + 1), worked out
// in single precision. Two numerators, 3355443 and 6710886, lie just below a
// boundary that the single-precision product rounds up to, so the plain
// (numerator * 5) >> 23 would fall one short there; adding 2 before the shift
// gives exactly the single-precision result for every numerator from 1 to
// 2^23 - 1, without a conversion to floating point and back on every draw.
constexpr int drawnOperation(std::uint32_t numerator) { return static_cast<int>((numerator * 5 + 2) >> 23) + 1; }

}  // namespace minaris
