#include "runtime/Clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace minaris {
namespace {

TEST(Clock, TimeOfDayHasTwoDigitsEach)
{
    struct Row {
        int hour, minute, second;
        const char* expected;
    };
    const std::vector<Row> rows = {
        {0, 0, 0, "00:00:00"},    {9, 5, 3, "09:05:03"},   {10, 20, 30, "10:20:30"},
        {23, 59, 59, "23:59:59"}, {12, 0, 60, "12:00:60"},  // a leap second
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        std::tm local{};
        local.tm_hour = row.hour;
        local.tm_min = row.minute;
        local.tm_sec = row.second;
        EXPECT_EQ(formatTimeOfDay(local), row.expected);
    }
}

TEST(Clock, AFixedClockAnswersItsTimeUntilFixedAgain)
{
    Clock clock("01:02:03");
    EXPECT_EQ(clock.timeOfDay(), "01:02:03");
    clock.fix("23:59:59");
    EXPECT_EQ(clock.timeOfDay(), "23:59:59");
}

// A loop that reads the clock on every pass looks at the text only when the
// tick changes: it must change whenever the text may have.
TEST(Clock, TheTickChangesWhenTheTimeTextMay)
{
    Clock fixed("01:02:03");
    const std::int64_t first = fixed.tick();
    EXPECT_EQ(fixed.tick(), first);
    fixed.fix("01:02:03");
    EXPECT_NE(fixed.tick(), first) << "fixing again may change the text";
    const std::int64_t second = fixed.tick();
    fixed.fix("23:59:59");
    EXPECT_NE(fixed.tick(), second);

    Clock system;
    const std::time_t before = std::time(nullptr);
    const std::int64_t tick = system.tick();
    const std::time_t after = std::time(nullptr);
    EXPECT_GE(tick, before) << "the system's clock ticks with the second";
    EXPECT_LE(tick, after);
    Clock fixedLater;
    fixedLater.fix("12:00:00");
    EXPECT_LT(fixedLater.tick(), 0) << "no fixed tick is a second of the system's clock";
}

TEST(Clock, ClockGivesALocalTimeOfDay)
{
    Clock clock;
    const Text& text = clock.timeOfDay();
    ASSERT_EQ(text.size(), 8u);
    for (std::size_t i : {0u, 1u, 3u, 4u, 6u, 7u})
        EXPECT_TRUE(text[i] >= '0' && text[i] <= '9') << text;
    EXPECT_EQ(text[2], ':');
    EXPECT_EQ(text[5], ':');
    EXPECT_LE(text.substr(0, 2), "23");
}

}  // namespace
}  // namespace minaris
