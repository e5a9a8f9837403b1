/*
 * Packs three menu resources into one fuzzer input and takes them apart again, with two 16-bit
 * lengths in front, low byte first. Splitting copies nothing: the parts are views into the input,
 * which must outlive them. Joining returns bytes of its own.
 */
#include "MenuInput.h"

#include <algorithm>

namespace minaris::fuzz {

namespace {

constexpr std::size_t lengthsSize = 4;

// The first length-sized part of what is left, which is taken from it.
std::span<const std::uint8_t> take(std::span<const std::uint8_t>& rest, std::size_t length)
{
    // span::first is undefined beyond the span's size, hence the min. With 6 bytes left, a menu
    // length of 10 takes all 6 and leaves the other two parts empty.
    const std::span<const std::uint8_t> part = rest.first(std::min(length, rest.size()));
    rest = rest.subspan(part.size());
    return part;
}

void putLength(std::vector<std::uint8_t>& bytes, std::size_t length)
{
    // A length of 300 (0x012C) becomes 2C 01; two bytes hold up to 65535.
    bytes.push_back(std::uint8_t(length & 0xFF));
    bytes.push_back(std::uint8_t((length >> 8) & 0xFF));
}

}  // namespace

MenuInput splitMenuInput(std::span<const std::uint8_t> input)
{
    if (input.size() < lengthsSize)
        return {};  // not even the two lengths: no resource at all
    const std::size_t menuLength = input[0] | std::size_t(input[1]) << 8;
    const std::size_t acceleratorsLength = input[2] | std::size_t(input[3]) << 8;
    std::span<const std::uint8_t> rest = input.subspan(lengthsSize);
    MenuInput parts;
    parts.menu = take(rest, menuLength);
    parts.accelerators = take(rest, acceleratorsLength);
    parts.bindings = rest;
    return parts;
}

std::vector<std::uint8_t> joinMenuInput(std::span<const std::uint8_t> menu, std::span<const std::uint8_t> accelerators,
                                        std::span<const std::uint8_t> bindings)
{
    std::vector<std::uint8_t> bytes;
    putLength(bytes, menu.size());
    putLength(bytes, accelerators.size());
    bytes.insert(bytes.end(), menu.begin(), menu.end());
    bytes.insert(bytes.end(), accelerators.begin(), accelerators.end());
    bytes.insert(bytes.end(), bindings.begin(), bindings.end());
    return bytes;
}

}  // namespace minaris::fuzz
