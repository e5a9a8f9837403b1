/*
 * Draws surfaces through GDI and reads them back as pixel arrays. Lines go either into a
 * KeptImage, sized in device pixels when reset, or stay in the surface's list, and paintSurface
 * shows whichever the surface uses over a fresh background. Both ways end in drawSegment, which
 * rounds edges with scaledEdge, so a line looks the same kept or replayed at one ratio. pictureOf
 * runs the same painting into a temporary bitmap, while pictureOfWindow copies what the window's
 * own device context shows.
 */
#include "runtime/win32/Drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "runtime/drawing/LineWalk.h"
#include "runtime/win32/Dpi.h"
#include "runtime/win32/Fonts.h"

namespace minaris::win32 {

namespace {

// At 32 bits a pixel the rows need no padding, which lets pictureFrom copy the whole bitmap as one
// run of width times height values.
BITMAPINFO topDownBitmap(int width, int height)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // the top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

void fill(HDC context, const RECT& area, Rgb color)
{
    HBRUSH brush = CreateSolidBrush(colorOf(color));
    FillRect(context, &area, brush);
    DeleteObject(brush);
}

class WindowSurface final : public platform::SurfaceWindow {
public:
    WindowSurface(HWND window, const HFONT& font) : window_(window), font_(font) { }

    std::unique_ptr<platform::DrawingTarget> makeKeptImage() override { return std::make_unique<KeptImage>(); }
    const platform::FontMeasure& font() const override { return font_; }
    // The window's pixels are the form's; the display has so many of its
    // own to each of them.
    double devicePixelRatio() const override { return double(dpiOf(window_)) / baseDpi; }
    platform::PixelSize size() const override
    {
        // The client area is in device pixels and is turned back into the form's: at 144 dpi, 300
        // across is reported as 200.
        RECT client{};
        GetClientRect(window_, &client);
        const int dpi = dpiOf(window_);
        return {toForm(int(client.right - client.left), dpi), toForm(int(client.bottom - client.top), dpi)};
    }
    platform::PixelSize screenSize() const override
    {
        const int dpi = dpiOf(window_);
        return {toForm(GetSystemMetrics(SM_CXSCREEN), dpi), toForm(GetSystemMetrics(SM_CYSCREEN), dpi)};
    }
    int screenDepth() const override
    {
        HDC screen = GetDC(nullptr);
        const int depth = GetDeviceCaps(screen, BITSPIXEL) * GetDeviceCaps(screen, PLANES);
        ReleaseDC(nullptr, screen);
        return depth;
    }
    void repaint() override { InvalidateRect(window_, nullptr, FALSE); }
    void repaint(platform::PixelArea area) override
    {
        const int dpi = dpiOf(window_);
        // The area includes its right and bottom pixels but a RECT leaves them out, hence the + 1
        // before scaling. At 144 dpi, column 3 alone becomes 5 to 6, not an empty rectangle.
        const RECT changed{toDevice(area.left, dpi), toDevice(area.top, dpi), toDevice(area.right + 1, dpi),
                           toDevice(area.bottom + 1, dpi)};
        InvalidateRect(window_, &changed, FALSE);
    }

private:
    HWND window_;
    GdiFontMeasure font_;
};

// Where a pixel of the window's starts in a context's pixels.
int scaledEdge(int position, double ratio) { return int(std::lround(position * ratio)); }

// Both edges are rounded from the pixel grid instead of adding a rounded width, so neighbours
// share an edge with no gap or overlap. At a ratio of 1.5, pixel 0 covers 0 to 2 and pixel 1
// covers 2 to 3.
void fillBlock(HDC context, int x, int y, HBRUSH brush, double ratio)
{
    const RECT block{scaledEdge(x, ratio), scaledEdge(y, ratio), scaledEdge(x + 1, ratio), scaledEdge(y + 1, ratio)};
    FillRect(context, &block, brush);
}

}  // namespace

void drawSegment(HDC context, int x1, int y1, int x2, int y2, COLORREF color, double ratio)
{
    if (ratio == 1.0) {
        HPEN pen = CreatePen(PS_SOLID, 1, color);
        HGDIOBJ old = SelectObject(context, pen);
        MoveToEx(context, x1, y1, nullptr);
        LineTo(context, x2, y2);
        // GDI leaves a line's last pixel out; the segment holds both ends.
        SetPixelV(context, x2, y2, color);
        SelectObject(context, old);
        DeleteObject(pen);
        return;
    }
    HBRUSH brush = CreateSolidBrush(color);
    // The ends may come in either order, so they are sorted first. Columns 2 to 4 at a ratio of
    // 1.5 fill 3 up to 8, and a single point comes out as one block.
    if (x1 == x2 || y1 == y2) {
        // Across or down: one rectangle.
        const RECT line{scaledEdge(std::min(x1, x2), ratio), scaledEdge(std::min(y1, y2), ratio),
                        scaledEdge(std::max(x1, x2) + 1, ratio), scaledEdge(std::max(y1, y2) + 1, ratio)};
        FillRect(context, &line, brush);
    } else {
        // The pixels a one-pixel line takes, each as a block.
        walkLine(x1, y1, x2, y2, [&](int x, int y) { fillBlock(context, x, y, brush, ratio); });
    }
    DeleteObject(brush);
}

// Starts a new image and drops the old one with its drawings. If GDI can't supply the context or
// the bitmap, no image is left: exists() is false and drawLine does nothing.
void KeptImage::reset(int width, int height, Rgb background, double ratio)
{
    release();
    // Set after release(), which puts the ratio back to 1. The sizes below depend on it, and each
    // is at least 1 because a DIB section can't be empty.
    ratio_ = ratio > 0 ? ratio : 1.0;
    width_ = std::max(1, scaledEdge(width, ratio_));
    height_ = std::max(1, scaledEdge(height, ratio_));
    const BITMAPINFO info = topDownBitmap(width_, height_);
    context_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateDIBSection(context_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
    if (!context_ || !bitmap_) {
        release();
        return;
    }
    previous_ = SelectObject(context_, bitmap_);
    fill(context_, RECT{0, 0, width_, height_}, background);
}

// The context's first bitmap is selected back before ours is deleted, as GDI won't delete a bitmap
// properly while it is selected. The fields are cleared at the end, so calling this again is
// harmless; pointers from pixels() end with the bitmap.
void KeptImage::release()
{
    if (context_ && previous_)
        SelectObject(context_, previous_);
    if (bitmap_)
        DeleteObject(bitmap_);
    if (context_)
        DeleteDC(context_);
    context_ = nullptr;
    bitmap_ = nullptr;
    previous_ = nullptr;
    bits_ = nullptr;
    width_ = height_ = 0;
    ratio_ = 1.0;
}

void KeptImage::drawLine(int x1, int y1, int x2, int y2, Rgb color)
{
    if (context_)
        drawSegment(context_, x1, y1, x2, y2, colorOf(color), ratio_);
}

std::unique_ptr<platform::SurfaceWindow> surfaceWindowOf(HWND window, const HFONT& font)
{
    return std::make_unique<WindowSurface>(window, font);
}

void paintSurface(const DrawingSurface& surface, HDC context, const RECT& area, double ratio)
{
    fill(context, area, surface.backColor());
    if (surface.keepsBitmap()) {
        // The cast relies on the image having come from WindowSurface::makeKeptImage, which
        // creates nothing but KeptImage.
        const auto* kept = static_cast<const KeptImage*>(surface.keptImage());
        if (!kept || !kept->exists())
            return;  // nothing drawn
        if (kept->ratio() != ratio) {
            // Kept at another scale than it is shown at (the display's
            // scale changed, or its pixels would have been too many): each
            // pixel as the nearest one kept, whole.
            const int width = scaledEdge(int(std::lround(kept->width() / kept->ratio())), ratio);
            const int height = scaledEdge(int(std::lround(kept->height() / kept->ratio())), ratio);
            // The clip and stretch mode set here must not leak into the caller's later drawing, so
            // the context's state is saved and restored around them.
            const int saved = SaveDC(context);
            IntersectClipRect(context, area.left, area.top, area.right, area.bottom);
            SetStretchBltMode(context, COLORONCOLOR);
            StretchBlt(context, 0, 0, width, height, kept->context(), 0, 0, kept->width(), kept->height(), SRCCOPY);
            RestoreDC(context, saved);
            return;
        }
        // In scale mode 0 drawing stops at the text screen's edge.
        const int right = std::min<int>(area.right, kept->width());
        const int bottom = std::min<int>(area.bottom, kept->height());
        // With equal ratios, source and target coordinates are the same. Area beyond the image
        // keeps the background filled above, and an area wholly outside it copies nothing.
        if (right > area.left && bottom > area.top)
            BitBlt(context, area.left, area.top, right - area.left, bottom - area.top, kept->context(), area.left,
                   area.top, SRCCOPY);
        return;
    }
    for (const DrawingSurface::DrawnLine& drawn : surface.drawnLines())
        drawSegment(context, drawn.x1, drawn.y1, drawn.x2, drawn.y2, colorOf(drawn.color), ratio);
}

namespace {

// Runs paint on a temporary bitmap and copies the result out, so the Picture owns its pixels and
// no GDI object outlives the call. When the bitmap can't be made, paint isn't called and the
// picture is 0 by 0 with no pixels.
Picture pictureFrom(int width, int height, const std::function<void(HDC)>& paint)
{
    Picture picture;
    picture.width = std::max(1, width);
    picture.height = std::max(1, height);
    const BITMAPINFO info = topDownBitmap(picture.width, picture.height);
    HDC context = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(context, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap) {
        DeleteDC(context);
        picture.width = picture.height = 0;
        return picture;
    }
    HGDIOBJ old = SelectObject(context, bitmap);
    // Whatever the picture leaves unpainted reads as paper, not as garbage.
    fill(context, RECT{0, 0, picture.width, picture.height}, Rgb{255, 255, 255});
    paint(context);
    // GDI may batch its calls; they must be finished before the bitmap's memory is read directly.
    GdiFlush();
    const std::size_t count = std::size_t(picture.width) * std::size_t(picture.height);
    picture.pixels.resize(count);
    std::memcpy(picture.pixels.data(), bits, count * sizeof(std::uint32_t));
    // GDI gives the top byte of a 32-bit pixel no meaning, so it is cleared to keep equal colours
    // equal as numbers.
    for (std::uint32_t& pixel : picture.pixels)
        pixel &= 0x00FFFFFF;
    SelectObject(context, old);
    DeleteObject(bitmap);
    DeleteDC(context);
    return picture;
}

}  // namespace

Picture pictureOf(const DrawingSurface& surface)
{
    const platform::PixelSize size = surface.pictureSize();
    // Painted at the default ratio of 1, so an image kept at 1.5 goes through the stretching
    // branch and comes out in the window's own size.
    return pictureFrom(size.width, size.height,
                       [&](HDC context) { paintSurface(surface, context, RECT{0, 0, size.width, size.height}); });
}

Picture pictureOfWindow(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    // Painted first, then read as the display shows it, controls and all.
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    // A client rectangle starts at 0, 0, so its right and bottom serve as width and height, here
    // left unscaled.
    return pictureFrom(client.right, client.bottom, [&](HDC context) {
        HDC shown = GetDC(window);
        BitBlt(context, 0, 0, client.right, client.bottom, shown, 0, 0, SRCCOPY);
        ReleaseDC(window, shown);
    });
}

}  // namespace minaris::win32
