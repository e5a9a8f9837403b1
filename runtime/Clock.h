#pragma once
// The time-of-day service: local time as "HH:MM:SS". The game reads it on every
// pass of a long generation, so it is inline and formats a new text only when
// the second changes. Tests and the script driver fix it at a time of their own.
#include <cstdint>
#include <ctime>
#include <optional>

#include "runtime/text/Text.h"

namespace minaris {

class Clock {
public:
    Clock() = default;
    // A clock that always answers this time.
    explicit Clock(Text fixedTime) : fixed_(std::move(fixedTime)), fixedTick_(-1) { }

    // From now on the clock answers this time.
    void fix(Text time)
    {
        fixed_ = std::move(time);
        --fixedTick_;
    }

    // Reads the clock as a number that changes whenever the time text may
    // have: the second for the system's clock, a count of the times it was
    // fixed (below 0) for a fixed one. A loop that reads the clock on every
    // pass looks at the text only when this changes.
    std::int64_t tick()
    {
        if (fixed_)
            return fixedTick_;
        return std::int64_t(std::time(nullptr));
    }

    const Text& timeOfDay()
    {
        if (fixed_)
            return *fixed_;
        const std::time_t now = std::time(nullptr);
        if (now != second_)
            readSecond(now);
        return text_;
    }

private:
    void readSecond(std::time_t now);

    std::optional<Text> fixed_;
    std::int64_t fixedTick_ = 0;
    std::time_t second_ = -1;
    Text text_;
};

// "HH:MM:SS" of the given local time.
Text formatTimeOfDay(const std::tm& local);

}  // namespace minaris
