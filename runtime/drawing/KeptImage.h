#pragma once
// What has been drawn on a form, kept so that the window can be repainted from
// it after being covered, minimised or resized.
#include <QImage>
#include <QRect>

namespace minaris {

class KeptImage {
public:
    KeptImage(int width, int height, QColor background);

    // Clears to the background colour at the given size.
    void reset(int width, int height, QColor background);

    // A one-pixel straight segment, both end points included, clipped to the
    // image. Returns the rectangle that changed.
    QRect drawLine(int x1, int y1, int x2, int y2, QColor color);

    const QImage& image() const { return image_; }

private:
    QImage image_;
};

}  // namespace minaris
