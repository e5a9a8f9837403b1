#include "runtime/web/PageTime.h"

#include <emscripten.h>

#include <ctime>

namespace {

// clang-format off
EM_JS(double, minaris_now_seconds, (), { return Math.floor(Date.now() / 1000); });
// clang-format on

std::time_t& lastRead()
{
    static std::time_t seconds = 0;
    return seconds;
}

}  // namespace

namespace minaris::page {

void readClock() { lastRead() = static_cast<std::time_t>(minaris_now_seconds()); }

}  // namespace minaris::page

// The C library's time(), in place of emscripten's, which asks the browser on
// every call.
extern "C" std::time_t time(std::time_t* into)
{
    std::time_t& seconds = lastRead();
    if (seconds == 0)
        minaris::page::readClock();
    if (into)
        *into = seconds;
    return seconds;
}
