#pragma once
// The pixels of a one-pixel line, as every platform draws it into a kept
// image: the same pixels on each, whatever the toolkit.
#include <cstdlib>

namespace minaris {

// Every pixel from the first point to the second, both included, whatever
// the direction (Bresenham's walk).
template <class Plot>
void walkLine(int x1, int y1, int x2, int y2, Plot plot)
{
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int stepX = x1 < x2 ? 1 : -1;
    const int stepY = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    int x = x1;
    int y = y1;
    for (;;) {
        plot(x, y);
        if (x == x2 && y == y2)
            break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

}  // namespace minaris
