/*
 * Refreshes the clock's cached text together with the second it belongs to, and formats a time of
 * day as eight characters.
 */
#include "runtime/Clock.h"

namespace minaris {

namespace {

void appendTwoDigits(Text& text, int value)
{
    // 7 gives "07"; a value over 99 would keep only its last two digits.
    text += static_cast<char>('0' + value / 10 % 10);
    text += static_cast<char>('0' + value % 10);
}

}  // namespace

void Clock::readSecond(std::time_t now)
{
    std::tm local{};
    localtime_r(&now, &local);
    text_ = formatTimeOfDay(local);
    second_ = now;
}

Text formatTimeOfDay(const std::tm& local)
{
    Text text;
    text.reserve(8);
    appendTwoDigits(text, local.tm_hour);
    text += ':';
    appendTwoDigits(text, local.tm_min);
    text += ':';
    appendTwoDigits(text, local.tm_sec);
    return text;
}

}  // namespace minaris
