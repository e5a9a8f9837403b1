#include "runtime/drawing/KeptImage.h"

#include <QPainter>
#include <cmath>
#include <cstdlib>

namespace minaris {

KeptImage::KeptImage(int width, int height, QColor background)
{
    reset(width, height, background);
}

void KeptImage::reset(int width, int height, QColor background, qreal devicePixelRatio)
{
    image_ = QImage(int(std::ceil(width * devicePixelRatio)), int(std::ceil(height * devicePixelRatio)),
                    QImage::Format_RGB32);
    image_.setDevicePixelRatio(devicePixelRatio);
    image_.fill(background);
}

QColor KeptImage::pixelColor(QPoint point) const
{
    const qreal ratio = image_.devicePixelRatio();
    return image_.pixelColor(int(point.x() * ratio), int(point.y() * ratio));
}

QRect KeptImage::drawLine(int x1, int y1, int x2, int y2, QColor color)
{
    const QRect changed(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
    if (image_.devicePixelRatio() != 1) {
        // A stroke one window pixel wide through the middles of the end
        // pixels, its square caps covering both, drawn in the display's pixels.
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(color, 1, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
        return changed;
    }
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
    return changed;
}

}  // namespace minaris
