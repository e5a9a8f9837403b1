#include "runtime/drawing/ScaleModes.h"

#include <cmath>

namespace minaris {

DisplayResolution displayResolution()
{
    constexpr double perMillimetre = 96.0 / 25.4;
    return {perMillimetre, perMillimetre};
}

double millimetresPerUnit(int scaleMode)
{
    switch (scaleMode) {
    case 2: return 0.1;
    case 3: return 0.01;
    case 4: return 0.254;
    case 5: return 0.0254;
    case 6: return 25.4 / 1440.0;
    default: return 0;
    }
}

int toPixels(double value, int scaleMode, Axis axis, const DisplayResolution& resolution)
{
    const double millimetres = millimetresPerUnit(scaleMode);
    if (millimetres == 0)
        return int(std::lround(value));
    const double perMillimetre =
        axis == Axis::Horizontal ? resolution.pixelsPerMillimetreX : resolution.pixelsPerMillimetreY;
    return int(std::lround(value * millimetres * perMillimetre));
}

int fontSizeInUnits(int points, int scaleMode)
{
    // Units per point: a point is 1/72 inch, 25.4/72 mm.
    static constexpr double unitsPerPoint[] = {1, 1, 254.0 / 72, 2540.0 / 72, 100.0 / 72, 1000.0 / 72, 20};
    if (scaleMode < 2 || scaleMode > 6)
        return points;
    return int(std::lround(points * unitsPerPoint[scaleMode]));
}

}  // namespace minaris
