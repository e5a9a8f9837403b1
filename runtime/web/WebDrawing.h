#pragma once
// Drawing on the page: the kept image in memory, in the window's pixels, and
// the picture that a canvas shows, made from a surface at the display's
// pixels, each of the window's pixels drawn as a square of the display's
// that is as wide as the ratio rounds to, as the desktop draws its strokes on
// a scaled display: every stroke as thick as every other and sharp at any
// zoom.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/drawing/DrawingSurface.h"
#include "runtime/platform/DrawingTarget.h"

namespace minaris {

class WebKeptImage final : public platform::DrawingTarget {
public:
    void reset(int width, int height, Rgb background, double devicePixelRatio) override;
    void release() override;
    bool exists() const override { return exists_; }
    void drawLine(int x1, int y1, int x2, int y2, Rgb color) override;

    int width() const { return width_; }
    int height() const { return height_; }
    // 0x00BBGGRR, as the canvas's bytes are laid out.
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }

private:
    std::vector<std::uint32_t> pixels_;
    int width_ = 0;
    int height_ = 0;
    bool exists_ = false;
};

// A surface's picture: its background, its kept image or its segments.
// `ratio` display pixels to each of the window's; the size in the window's.
struct SurfacePicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // RGBA bytes, opaque
};
SurfacePicture pictureOf(const DrawingSurface& surface, int width, int height, double ratio);

// The window of a surface on the page: the canvas `canvasId` (0 for the
// form's), whose size is asked of `size`, repainted at the next turn.
std::unique_ptr<platform::SurfaceWindow> webSurfaceWindow(int canvasId, std::function<platform::PixelSize()> size,
                                                          const platform::FontMeasure& font);

// Paints every canvas that a drawing marked, or all of them after the
// ratio changed; called before the page gets its turn.
void paintMarkedSurfaces(bool all = false);
// The surface that a canvas shows, so that painting finds it.
void showSurfaceOn(int canvasId, const DrawingSurface* surface);

std::string cssColor(Rgb color);

}  // namespace minaris
