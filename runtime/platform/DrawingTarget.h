#pragma once
// What a drawing surface draws on and in: the image that keeps what has been
// drawn, and the window (or control) that shows it. The surface decides what
// is drawn where and in which colour; these only put pixels down and show
// them.
#include <memory>

#include "runtime/drawing/Colors.h"
#include "runtime/platform/FontMeasure.h"

namespace minaris::platform {

struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// A rectangle by its corners, both included.
struct PixelArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const PixelArea&, const PixelArea&) = default;
};

// The kept image. Its coordinates are the window's pixels; it may hold more
// of the display's own pixels to each of them.
class DrawingTarget {
public:
    virtual ~DrawingTarget() = default;
    // Clears to the background at the size, in the window's pixels, with so
    // many of the display's pixels to each of the window's.
    virtual void reset(int width, int height, Rgb background, double devicePixelRatio) = 0;
    // Lets the image go: nothing is kept until the next reset.
    virtual void release() = 0;
    virtual bool exists() const = 0;
    // A one-pixel straight segment, both end points included, clipped to the
    // image.
    virtual void drawLine(int x1, int y1, int x2, int y2, Rgb color) = 0;
};

// The window or control that a surface belongs to.
class SurfaceWindow {
public:
    virtual ~SurfaceWindow() = default;
    // An image for the surface to keep its drawings in; made once a surface.
    virtual std::unique_ptr<DrawingTarget> makeKeptImage() = 0;
    // The window's current font, whose cell is the text screen's.
    virtual const FontMeasure& font() const = 0;
    // The display's pixels to each of the window's.
    virtual double devicePixelRatio() const = 0;
    // The area that the window shows the surface in.
    virtual PixelSize size() const = 0;
    // The screen's size in the window's pixels and its bits per pixel.
    virtual PixelSize screenSize() const = 0;
    virtual int screenDepth() const = 0;
    // Paint the whole surface again, or only an area of the window.
    virtual void repaint() = 0;
    virtual void repaint(PixelArea area) = 0;
};

}  // namespace minaris::platform
