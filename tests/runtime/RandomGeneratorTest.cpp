/*
 * Checks RandomGenerator draw by draw against a second implementation, with both started from
 * state 204 and given the same seeds and numbers of draws. For edge cases it solves the recurrence
 * backwards, so that the next step of a generator lands on a chosen 32-bit state. Long runs then
 * check the range of the draws and of the one-to-five rolls made from them.
 */
#include "runtime/RandomGenerator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

namespace minaris {
namespace {

// The generator's recurrence written out again in 64-bit arithmetic, so the
// tests do not share the code under test.
class ReferenceGenerator {
public:
    explicit ReferenceGenerator(std::uint64_t state) : state_(state) { }

    // The cast keeps the state below 2^32: a seed of -1 flips the low 32 bits and leaves the upper
    // half clear.
    void mix(std::int32_t seed) { state_ ^= static_cast<std::uint32_t>(seed); }

    float next()
    {
        std::uint64_t top = 0;
        // States 0 to 511 have no bit above the lowest nine and would give 0.0, so the loop steps
        // on until the result is positive.
        while (top == 0) {
            state_ = (2058568021ull * state_ + 1276750819ull) % 4294967296ull;
            top = state_ >> 9;
        }
        // At most 23 bits remain, so the quotient fits a float exactly and the draws can be
        // compared with EXPECT_EQ.
        return static_cast<float>(static_cast<double>(top) / 8388608.0);
    }

private:
    std::uint64_t state_;
};

std::vector<float> draws(RandomGenerator& generator, int count)
{
    std::vector<float> values;
    for (int i = 0; i < count; ++i)
        values.push_back(generator.next());
    return values;
}

std::vector<float> draws(ReferenceGenerator& generator, int count)
{
    std::vector<float> values;
    for (int i = 0; i < count; ++i)
        values.push_back(generator.next());
    return values;
}

// The multiplicative inverse modulo 2^32 of an odd number (Newton's iteration,
// each step doubling the correct low bits).
std::uint32_t inverseModulo32(std::uint32_t odd)
{
    // An odd number is its own inverse modulo 8, so the start has 3 correct bits and the steps
    // give 6, 12, 24 and then more than 32.
    std::uint32_t inverse = odd;
    for (int i = 0; i < 5; ++i)
        inverse *= 2u - odd * inverse;
    return inverse;
}

TEST(RandomGenerator, FollowsTheRecurrenceFromItsInitialState)
{
    RandomGenerator generator;
    ReferenceGenerator reference(204);
    EXPECT_EQ(draws(generator, 1000), draws(reference, 1000));
}

TEST(RandomGenerator, MixingASeedContinuesFromTheMixedState)
{
    struct Row {
        std::int32_t seed;
        int drawsBefore;
    };
    const std::vector<Row> rows = {{0, 0}, {12345, 0}, {-1, 3}, {-2147483647 - 1, 10}, {7, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "seed " << row.seed << " after " << row.drawsBefore);
        RandomGenerator generator;
        ReferenceGenerator reference(204);
        EXPECT_EQ(draws(generator, row.drawsBefore), draws(reference, row.drawsBefore));
        generator.mix(row.seed);
        reference.mix(row.seed);
        EXPECT_EQ(draws(generator, 100), draws(reference, 100));
    }
}

TEST(RandomGenerator, TheSameSeedTwiceDoesNotRepeatTheSequence)
{
    RandomGenerator generator;
    generator.mix(42);
    const std::vector<float> first = draws(generator, 10);
    // Mixing XORs into a state that ten draws have moved on, so 42 lands elsewhere than it did
    // from 204.
    generator.mix(42);
    const std::vector<float> second = draws(generator, 10);
    EXPECT_NE(first, second);
}

// A generator whose next step produces the given state: mixing in the current
// state XOR the wanted predecessor puts it there.
RandomGenerator generatorProducing(std::uint32_t target)
{
    // Solves target = predecessor * multiplier + increment; unsigned wrap-around does the modulo
    // 2^32.
    const std::uint32_t predecessor =
        (target - RandomGenerator::increment) * inverseModulo32(RandomGenerator::multiplier);
    RandomGenerator generator;
    generator.mix(static_cast<std::int32_t>(predecessor ^ generator.state()));
    return generator;
}

TEST(RandomGenerator, EdgeStatesGiveTheirValuesOrDrawAgain)
{
    struct Row {
        const char* name;
        std::uint32_t target;
        float expected;
    };
    // From state 0 the step leaves just the increment, whose top 23 bits give the draw.
    const float afterZero = static_cast<float>(RandomGenerator::increment >> 9) / 8388608.0f;
    const std::vector<Row> rows = {
        {"state 0 is drawn again", 0u, afterZero},
        {"top bits 0 are drawn again", 0x1FFu, ReferenceGenerator(0x1FFu).next()},
        {"smallest value", 0x200u, 1.0f / 8388608.0f},
        {"largest value", 0xFFFFFFFFu, 1.0f - 1.0f / 8388608.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RandomGenerator generator = generatorProducing(row.target);
        const float value = generator.next();
        EXPECT_EQ(value, row.expected);
        EXPECT_LT(value, 1.0f);
        // The largest draw times 5 plus 1 rounds to just under 6, so its floor is still 5.
        EXPECT_LE(std::floor(value * 5.0f + 1.0f), 5.0f);
    }
}

TEST(RandomGenerator, DrawsLieStrictlyBetweenZeroAndOne)
{
    RandomGenerator generator;
    for (int i = 0; i < 1'000'000; ++i) {
        const float value = generator.next();
        ASSERT_GT(value, 0.0f) << "draw " << i;
        ASSERT_LT(value, 1.0f) << "draw " << i;
    }
}

TEST(RandomGenerator, DieRollsCoverOneToFive)
{
    RandomGenerator generator;
    std::set<int> seen;
    for (int i = 0; i < 1'000'000; ++i) {
        const int roll = static_cast<int>(std::floor(generator.next() * 5.0f + 1.0f));
        ASSERT_GE(roll, 1) << "draw " << i;
        ASSERT_LE(roll, 5) << "draw " << i;
        seen.insert(roll);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace minaris
