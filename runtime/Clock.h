#pragma once
// The time-of-day service: local time as "HH:MM:SS". The game reads it on every
// pass of a long generation, so the system clock formats a new text only when
// the second changes. Tests and the script driver put a fixed clock in its place.
#include <ctime>

#include "runtime/Text.h"

namespace minaris {

class Clock {
public:
    virtual ~Clock() = default;
    virtual const Text& timeOfDay() = 0;
};

class SystemClock final : public Clock {
public:
    const Text& timeOfDay() override;

private:
    std::time_t second_ = -1;
    Text text_;
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(Text text) : text_(std::move(text)) {}
    const Text& timeOfDay() override { return text_; }
    void set(Text text) { text_ = std::move(text); }

private:
    Text text_;
};

// "HH:MM:SS" of the given local time.
Text formatTimeOfDay(const std::tm& local);

}  // namespace minaris
