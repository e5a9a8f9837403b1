#pragma once
// What the tests that write form records by hand share: the record, the items
// of one object as a piece of writing, and the flags of a plain form and of a
// visible control.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "forms/RecordWriter.h"
#include "runtime/CreateFlags.h"

namespace minaris::test {

using Record = std::vector<std::uint8_t>;
using Items = std::function<void(forms::RecordWriter&)>;

inline constexpr std::uint16_t formFlags = formFlag::plainWindow;
inline constexpr std::uint16_t visible = controlFlag::visible;

// Tags of one 16-bit operand each, in order; a negative value is written as
// its two's complement.
inline Items withOperand(std::vector<std::pair<forms::Tag, int>> items)
{
    return [items](forms::RecordWriter& w) {
        for (const auto& [tag, value] : items)
            w.tag(tag).uint16(std::uint16_t(value));
    };
}

inline Items both(Items first, Items second)
{
    return [first, second](forms::RecordWriter& w) {
        first(w);
        second(w);
    };
}

}  // namespace minaris::test
