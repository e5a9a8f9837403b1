#include "runtime/drawing/KeptImage.h"

#include <cstdlib>

namespace minaris {

KeptImage::KeptImage(int width, int height, QColor background)
{
    reset(width, height, background);
}

void KeptImage::reset(int width, int height, QColor background)
{
    image_ = QImage(width, height, QImage::Format_RGB32);
    image_.fill(background);
}

QRect KeptImage::drawLine(int x1, int y1, int x2, int y2, QColor color)
{
    // Bresenham's walk: every pixel from the first point to the second, both
    // included, whatever the direction.
    const QRgb pixel = color.rgb();
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int stepX = x1 < x2 ? 1 : -1;
    const int stepY = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    int x = x1;
    int y = y1;
    for (;;) {
        if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height())
            image_.setPixel(x, y, pixel);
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
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
}

}  // namespace minaris
