#pragma once
// The game's arrays: 16-bit integer cells with indices 0 to 10. An index outside
// them is a run-time error at the caller's line, as in the language the game
// was first written in; constant indices cost nothing once inlined.
#include <array>
#include <cstdint>
#include <source_location>

#include "runtime/RuntimeError.h"

namespace minaris {

class GameArray {
public:
    static constexpr int lowest = 0;
    static constexpr int highest = 10;

    std::int16_t& operator()(int index, std::source_location where = std::source_location::current())
    {
        check(index, where);
        return cells_[static_cast<std::size_t>(index)];
    }
    std::int16_t operator()(int index, std::source_location where = std::source_location::current()) const
    {
        check(index, where);
        return cells_[static_cast<std::size_t>(index)];
    }

    friend bool operator==(const GameArray&, const GameArray&) = default;

private:
    static void check(int index, std::source_location where)
    {
        if (index < lowest || index > highest)
            raiseRuntimeError(ErrorNumber::SubscriptOutOfRange, where);
    }

    std::array<std::int16_t, highest + 1> cells_{};
};

}  // namespace minaris
