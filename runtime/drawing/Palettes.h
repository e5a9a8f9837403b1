#pragma once
// A form's two palettes of sixteen colours: the same colours in two orders.
#include <array>

#include "runtime/drawing/Colors.h"

namespace minaris {

constexpr ColorValue rgb(int red, int green, int blue)
{
    return ColorValue(red) | (ColorValue(green) << 8) | (ColorValue(blue) << 16);
}

// Text written on the text screen.
constexpr std::array<ColorValue, 16> textPalette = {
    rgb(128, 128, 128), rgb(0, 0, 128),     rgb(128, 0, 0),   rgb(128, 0, 128),   rgb(0, 128, 0), rgb(0, 128, 128),
    rgb(128, 128, 0),   rgb(192, 192, 192), rgb(0, 0, 0),     rgb(0, 0, 255),     rgb(255, 0, 0), rgb(255, 0, 255),
    rgb(0, 255, 0),     rgb(0, 255, 255),   rgb(255, 255, 0), rgb(255, 255, 255),
};

// Drawing and background colours.
constexpr std::array<ColorValue, 16> colorPalette = {
    rgb(0, 0, 0),     rgb(128, 128, 128), rgb(0, 0, 128),     rgb(0, 0, 255),     rgb(128, 0, 0),   rgb(255, 0, 0),
    rgb(128, 0, 128), rgb(255, 0, 255),   rgb(0, 128, 0),     rgb(0, 255, 0),     rgb(0, 128, 128), rgb(0, 255, 255),
    rgb(128, 128, 0), rgb(255, 255, 0),   rgb(192, 192, 192), rgb(255, 255, 255),
};

}  // namespace minaris
