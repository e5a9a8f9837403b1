#pragma once
// The drawing surfaces' pixels with GDI: the kept image is a memory bitmap
// (a DIB section in a memory device context) that the lines are drawn on,
// and a window paints its surface by blitting it in WM_PAINT.
#include <windows.h>

#include <memory>
#include <vector>

#include "runtime/drawing/DrawingSurface.h"
#include "runtime/platform/DrawingTarget.h"

namespace minaris::win32 {

class KeptImage final : public platform::DrawingTarget {
public:
    KeptImage() = default;
    ~KeptImage() override { release(); }
    KeptImage(const KeptImage&) = delete;
    KeptImage& operator=(const KeptImage&) = delete;

    void reset(int width, int height, Rgb background, double devicePixelRatio) override;
    void release() override;
    bool exists() const override { return context_ != nullptr; }
    void drawLine(int x1, int y1, int x2, int y2, Rgb color) override;

    HDC context() const { return context_; }
    // In the display's pixels, so many (the ratio) to each of the window's.
    int width() const { return width_; }
    int height() const { return height_; }
    double ratio() const { return ratio_; }
    // The pixels, top row first, each 0x00RRGGBB.
    const std::uint32_t* pixels() const { return static_cast<const std::uint32_t*>(bits_); }

private:
    HDC context_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    void* bits_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    double ratio_ = 1.0;
};

inline COLORREF colorOf(Rgb color) { return RGB(color.red, color.green, color.blue); }

// The surface of a window or control, which is its font's owner and is
// repainted when drawn on.
std::unique_ptr<platform::SurfaceWindow> surfaceWindowOf(HWND window, const HFONT& font);

// A one-pixel segment of the window's pixels, both ends included, drawn
// with so many of the context's pixels (the ratio) to each of them: at a
// ratio of 1 as GDI draws a line, above it each of the line's pixels a
// square block of the context's, so that its edges stay sharp.
void drawSegment(HDC context, int x1, int y1, int x2, int y2, COLORREF color, double ratio);

// The surface's background, and over it its kept image or its lines, in the
// area of the context (in its pixels, so many to each of the window's).
void paintSurface(const DrawingSurface& surface, HDC context, const RECT& area, double ratio = 1.0);

// An image of the surface's own picture (its text and drawings) in the
// window's pixels, top row first, white where the picture leaves it
// unpainted: for the copy commands and the script driver's shot.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0x00RRGGBB
};
Picture pictureOf(const DrawingSurface& surface);
// The same from a window's client area as it is shown, in the display's
// pixels.
Picture pictureOfWindow(HWND window);

}  // namespace minaris::win32
