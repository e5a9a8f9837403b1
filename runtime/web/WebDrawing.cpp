/*
 * Keeps a table from canvas id to the surface shown there, and turns surfaces into RGBA pictures
 * for the page. A window puts its size function into its canvas's entry, showSurfaceOn puts in the
 * surface, and repaint only sets a mark. paintMarkedSurfaces later has pictureOf enlarge the kept
 * image or the line segments by the display's ratio, and hands the pixels to the page. Both ways
 * draw lines by the same walk, so they hit the same window pixels.
 */
#include "runtime/web/WebDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "runtime/drawing/LineWalk.h"
#include "runtime/web/Page.h"

namespace minaris {

namespace {

// Lays the colour out so that its bytes in little-endian memory read red, green, blue, alpha, with
// alpha full: red 0x12, green 0x34, blue 0x56 give 0xFF563412.
constexpr std::uint32_t pixelOf(Rgb color)
{
    return 0xFF000000u | (std::uint32_t(color.blue & 0xFF) << 16) | (std::uint32_t(color.green & 0xFF) << 8) |
        std::uint32_t(color.red & 0xFF);
}

struct Canvas {
    // Not owned: the surface must outlive its entry or be replaced through showSurfaceOn before it
    // goes.
    const DrawingSurface* surface = nullptr;
    std::function<platform::PixelSize()> size;
    bool marked = false;
};

std::map<int, Canvas>& canvases()
{
    static std::map<int, Canvas> all;
    return all;
}

class WebSurfaceWindow final : public platform::SurfaceWindow {
public:
    WebSurfaceWindow(int canvasId, std::function<platform::PixelSize()> size, const platform::FontMeasure& font)
        : canvasId_(canvasId), size_(std::move(size)), font_(font)
    {
        canvases()[canvasId_].size = size_;
    }
    // Takes the whole entry away, the surface pointer included, so two windows must not hold one
    // canvas id at the same time.
    ~WebSurfaceWindow() override { canvases().erase(canvasId_); }

    std::unique_ptr<platform::DrawingTarget> makeKeptImage() override { return std::make_unique<WebKeptImage>(); }
    const platform::FontMeasure& font() const override { return font_; }
    // The kept image holds the window's pixels: the canvas enlarges them to
    // the display's as it paints, whatever the ratio is by then.
    double devicePixelRatio() const override { return 1; }
    platform::PixelSize size() const override { return size_(); }
    platform::PixelSize screenSize() const override { return {1024, 768}; }
    int screenDepth() const override { return 24; }
    void repaint() override { canvases()[canvasId_].marked = true; }
    void repaint(platform::PixelArea) override { canvases()[canvasId_].marked = true; }

private:
    int canvasId_;
    std::function<platform::PixelSize()> size_;
    const platform::FontMeasure& font_;
};

}  // namespace

void WebKeptImage::reset(int width, int height, Rgb background, double)
{
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(std::size_t(width_) * std::size_t(height_), pixelOf(background));
    exists_ = true;
}

void WebKeptImage::release()
{
    pixels_ = {};
    // With both sides zero, drawLine's range test turns every point away, so drawing after a
    // release writes nothing.
    width_ = height_ = 0;
    exists_ = false;
}

void WebKeptImage::drawLine(int x1, int y1, int x2, int y2, Rgb color)
{
    const std::uint32_t pixel = pixelOf(color);
    walkLine(x1, y1, x2, y2, [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_)
            pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)] = pixel;
    });
}

SurfacePicture pictureOf(const DrawingSurface& surface, int width, int height, double ratio)
{
    SurfacePicture picture;
    // Rounded up, so that a part pixel at the edge still has room: 101 at 1.25 is 126.25 and
    // becomes 127. An empty surface still gives one pixel.
    picture.width = std::max(1, int(std::ceil(width * ratio)));
    picture.height = std::max(1, int(std::ceil(height * ratio)));
    const std::uint32_t background = pixelOf(surface.backColor());
    picture.pixels.assign(std::size_t(picture.width) * std::size_t(picture.height), background);
    // At a ratio of 1.5 the side is 2 and the squares start at 0, 1, 3, 4, so some neighbours
    // overlap by one pixel.
    const int side = std::max(1, int(std::lround(ratio)));
    auto plot = [&](int x, int y, std::uint32_t pixel) {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return;
        const int left = int(std::floor(x * ratio));
        const int top = int(std::floor(y * ratio));
        const int right = std::min(picture.width, left + side);
        const int bottom = std::min(picture.height, top + side);
        for (int row = top; row < bottom; ++row) {
            std::uint32_t* line = &picture.pixels[std::size_t(row) * std::size_t(picture.width)];
            std::fill(line + left, line + right, pixel);
        }
    };
    if (surface.keepsBitmap()) {
        // The cast holds only as long as makeKeptImage above returns a WebKeptImage.
        const auto* kept = static_cast<const WebKeptImage*>(surface.keptImage());
        if (kept) {
            const int w = std::min(width, kept->width());
            const int h = std::min(height, kept->height());
            const std::vector<std::uint32_t>& pixels = kept->pixels();
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const std::uint32_t pixel = pixels[std::size_t(y) * std::size_t(kept->width()) + std::size_t(x)];
                    // Needed beyond saving work: at 1.5 a stroke at x 0 fills columns 0 and 1, and
                    // a background pixel at x 1 would wipe column 1 again.
                    if (pixel != background)
                        plot(x, y, pixel);
                }
            }
        }
        return picture;
    }
    for (const DrawingSurface::DrawnLine& drawn : surface.drawnLines()) {
        const std::uint32_t pixel = pixelOf(drawn.color);
        walkLine(drawn.x1, drawn.y1, drawn.x2, drawn.y2, [&](int x, int y) { plot(x, y, pixel); });
    }
    return picture;
}

std::unique_ptr<platform::SurfaceWindow> webSurfaceWindow(int canvasId, std::function<platform::PixelSize()> size,
                                                          const platform::FontMeasure& font)
{
    return std::make_unique<WebSurfaceWindow>(canvasId, std::move(size), font);
}

void showSurfaceOn(int canvasId, const DrawingSurface* surface)
{
    Canvas& canvas = canvases()[canvasId];
    canvas.surface = surface;
    canvas.marked = true;
}

void paintMarkedSurfaces(bool all)
{
    const double ratio = page::pixelRatio();
    for (auto& [id, canvas] : canvases()) {
        // An entry still lacking its surface or its size keeps its mark and is painted once both
        // are known.
        if (!canvas.surface || !canvas.size || (!canvas.marked && !all))
            continue;
        canvas.marked = false;
        const platform::PixelSize size = canvas.size();
        const SurfacePicture picture = pictureOf(*canvas.surface, size.width, size.height, ratio);
        // The picture lives only for this turn of the loop, so the page must take the pixels
        // during the call.
        page::paint(id, reinterpret_cast<const unsigned char*>(picture.pixels.data()), picture.width,
                    picture.height);
    }
}

std::string cssColor(Rgb color)
{
    // Seven characters and the closing zero; the masks keep each part to two digits. Red 255,
    // green 128, blue 0 give #ff8000.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", color.red & 0xFF, color.green & 0xFF, color.blue & 0xFF);
    return text;
}

}  // namespace minaris
