#pragma once
// How one input of the menu resources' fuzzer holds the three resources of a
// form's menu bar: the int16 length of the menu, the int16 length of the
// accelerators, then the menu's bytes, the accelerators' bytes and, as the
// rest, the menu's event bindings. A length beyond what follows it is cut to
// what there is.
#include <cstdint>
#include <span>
#include <vector>

namespace minaris::fuzz {

struct MenuInput {
    std::span<const std::uint8_t> menu, accelerators, bindings;
};

MenuInput splitMenuInput(std::span<const std::uint8_t> input);
std::vector<std::uint8_t> joinMenuInput(std::span<const std::uint8_t> menu, std::span<const std::uint8_t> accelerators,
                                        std::span<const std::uint8_t> bindings);

}  // namespace minaris::fuzz
