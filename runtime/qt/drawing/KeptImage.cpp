#include "runtime/qt/drawing/KeptImage.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "runtime/drawing/LineWalk.h"
#include "runtime/qt/drawing/QtColors.h"

namespace minaris {

KeptImage::KeptImage(int width, int height, QColor background) { reset(width, height, background); }

void KeptImage::reset(int width, int height, QColor background, qreal devicePixelRatio)
{
    image_ = QImage(int(std::ceil(width * devicePixelRatio)), int(std::ceil(height * devicePixelRatio)),
                    QImage::Format_RGB32);
    image_.setDevicePixelRatio(devicePixelRatio);
    image_.fill(background);
}

void KeptImage::reset(int width, int height, Rgb background, double devicePixelRatio)
{
    reset(width, height, toQColor(background), devicePixelRatio);
}

void KeptImage::drawLine(int x1, int y1, int x2, int y2, Rgb color) { drawLine(x1, y1, x2, y2, toQColor(color)); }

QColor KeptImage::pixelColor(QPoint point) const
{
    const qreal ratio = image_.devicePixelRatio();
    return image_.pixelColor(int(point.x() * ratio), int(point.y() * ratio));
}

QRect KeptImage::drawLine(int x1, int y1, int x2, int y2, QColor color)
{
    const QRect changed(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
    const qreal ratio = image_.devicePixelRatio();
    if (ratio != 1) {
        // Drawn in the display's pixels: from the first display pixel of each
        // end pixel, as many display pixels wide as the ratio rounds to, its
        // square caps covering both ends. Every stroke is then as thick as
        // every other, and at a whole ratio exactly the window's pixels
        // enlarged.
        const int width = std::max(1, int(std::lround(ratio)));
        auto middle = [&](int window) { return std::floor(window * ratio) + width / 2.0; };
        QPainter painter(&image_);
        painter.scale(1 / ratio, 1 / ratio);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(color, width, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(QPointF(middle(x1), middle(y1)), QPointF(middle(x2), middle(y2)));
        return changed;
    }
    const QRgb pixel = color.rgb();
    walkLine(x1, y1, x2, y2, [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height())
            image_.setPixel(x, y, pixel);
    });
    return changed;
}

}  // namespace minaris
