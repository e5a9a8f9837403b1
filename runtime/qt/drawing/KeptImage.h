#pragma once
// What has been drawn on a form, kept so that the window can be repainted from
// it after being covered, minimised or resized. Its coordinates are the
// window's; on a scaled display it holds the display's own pixels, so that what
// is drawn stays as sharp as the window's text.
#include <QImage>
#include <QRect>

#include "runtime/platform/DrawingTarget.h"

namespace minaris {

class KeptImage : public platform::DrawingTarget {
public:
    // No image yet: one is made by reset.
    KeptImage() = default;
    KeptImage(int width, int height, QColor background);

    // Clears to the background colour at the given size, with so many of the
    // display's pixels to each of the window's.
    void reset(int width, int height, QColor background, qreal devicePixelRatio = 1);
    // Lets the image go: nothing is kept until the next reset.
    void release() override { image_ = QImage(); }
    bool exists() const override { return !image_.isNull(); }

    // A one-pixel straight segment, both end points included, clipped to the
    // image. Returns the rectangle that changed.
    QRect drawLine(int x1, int y1, int x2, int y2, QColor color);

    // The same for a drawing surface.
    void reset(int width, int height, Rgb background, double devicePixelRatio) override;
    void drawLine(int x1, int y1, int x2, int y2, Rgb color) override;

    // The image, its device pixel ratio set.
    const QImage& image() const { return image_; }
    // The window's pixel at a point, whatever the ratio.
    QColor pixelColor(QPoint point) const;

private:
    QImage image_;
};

}  // namespace minaris
