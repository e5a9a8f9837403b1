// The draws of a generation as the yardsticks make them: every draw reads the
// clock, mixes the seconds of the local time into the generator's state and
// steps it until the top 23 bits are not all zero. Kept in one small object so
// that both yardsticks do exactly the same work per draw; a local one stays in
// registers.
#pragma once

#include <cstdint>
#include <ctime>

namespace minaris::bench {

class ClockSeededDraws {
public:
    // The top 23 bits of the next state, above 0.
    std::uint32_t next()
    {
        const std::time_t now = std::time(nullptr);
        if (now != second_) {
            second_ = now;
            std::tm local;
            localtime_r(&now, &local);
            seed_ = std::uint32_t(local.tm_sec);
        }
        state_ ^= seed_;
        std::uint32_t top;
        do {
            state_ = 2058568021u * state_ + 1276750819u;
            top = state_ >> 9;
        } while (top == 0);
        return top;
    }

private:
    std::uint32_t state_ = 204;
    std::time_t second_ = -1;
    std::uint32_t seed_ = 0;
};

}  // namespace minaris::bench
