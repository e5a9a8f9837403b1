#pragma once
// The game's pseudo-random generator: a 32-bit linear congruential state that
// re-seeding mixes into rather than restarts.
#include <cstdint>

namespace minaris {

class RandomGenerator {
public:
    static constexpr std::uint32_t initialState = 204;
    static constexpr std::uint32_t multiplier = 2058568021u;
    static constexpr std::uint32_t increment = 1276750819u;

    // Mixes a seed into the state (state XOR seed); the sequence goes on from there.
    void mix(std::int32_t seed) { state_ ^= static_cast<std::uint32_t>(seed); }

    // The next value in (0, 1): the top 23 bits of the new state over 2^23; a
    // result of 0 is drawn again.
    float next() { return static_cast<float>(nextNumerator()) * (1.0f / 8388608.0f); }

    // The same draw as next(), as the numerator over 2^23: a whole number from
    // 1 to 2^23 - 1, for callers that turn it into whole numbers themselves.
    std::uint32_t nextNumerator()
    {
        std::uint32_t top;
        do {
            state_ = multiplier * state_ + increment;
            top = state_ >> 9;
        } while (top == 0);
        return top;
    }

    std::uint32_t state() const { return state_; }

private:
    std::uint32_t state_ = initialState;
};

}  // namespace minaris
