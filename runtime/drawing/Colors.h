#pragma once
// Colours as the drawing model keeps them: a description's colour values, and
// the red, green and blue that a colour is drawn in.
#include <cstdint>

namespace minaris {

// Colour values: red in the low byte, then green, then blue.
using ColorValue = std::uint32_t;

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr Rgb rgbOf(ColorValue value)
{
    return {int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF)};
}

// A colour as a display of so many bits per pixel shows it: the nearest colour
// that its depth can hold.
constexpr Rgb shownColor(Rgb color, int depth)
{
    if (depth >= 24)
        return color;
    // Fewer bits per component: the nearest of the levels the display has.
    const int bits = depth / 3 > 1 ? depth / 3 : 1;
    const int levels = (1 << bits) - 1;
    auto nearest = [levels](int component) { return (component * levels + 127) / 255 * 255 / levels; };
    return {nearest(color.red), nearest(color.green), nearest(color.blue)};
}

}  // namespace minaris
