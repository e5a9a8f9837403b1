#pragma once
// The units in which a form (or a picture box) reads its positions, sizes and
// drawing coordinates. Modes 0 and 1 are pixels (0 also makes the form a text
// screen); modes 2 to 6 are physical units converted at the display's
// resolution. A positive top or height still counts downwards.
namespace minaris {

enum class Axis { Horizontal, Vertical };

struct DisplayResolution {
    double pixelsPerMillimetreX;
    double pixelsPerMillimetreY;
};

// The resolution that positions, sizes and fonts are laid out at: the
// desktop's logical one, 96 pixels to the inch in the window's
// device-independent pixels, whatever the panel's own. A form laid out in
// pixels keeps its text in proportion with its controls on any panel; only the
// device pixel ratio (the desktop's scale) enlarges the window, and Qt draws
// it then in the display's own pixels, as sharp as the ratio allows.
DisplayResolution displayResolution();

constexpr int lowestScaleMode = 0;
constexpr int highestScaleMode = 6;

// Millimetres in one unit of the mode; 0 for the pixel modes.
double millimetresPerUnit(int scaleMode);

// A value in the mode's units as pixels, rounded to the nearest pixel.
int toPixels(double value, int scaleMode, Axis axis, const DisplayResolution& resolution);

// A font size in points as a whole number of the mode's units (modes 2 to 6),
// rounded to the nearest unit; the size itself in the pixel modes.
int fontSizeInUnits(int points, int scaleMode);

}  // namespace minaris
