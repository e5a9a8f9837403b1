#include "runtime/win32/Drawing.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "runtime/win32/Fonts.h"

namespace minaris::win32 {

namespace {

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
    // The program is not aware of the display's scaling: Windows enlarges
    // its windows, which are in the same pixels as on a display of 96 dpi.
    double devicePixelRatio() const override { return 1.0; }
    platform::PixelSize size() const override
    {
        RECT client{};
        GetClientRect(window_, &client);
        return {int(client.right - client.left), int(client.bottom - client.top)};
    }
    platform::PixelSize screenSize() const override
    {
        return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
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
        const RECT changed{area.left, area.top, area.right + 1, area.bottom + 1};
        InvalidateRect(window_, &changed, FALSE);
    }

private:
    HWND window_;
    GdiFontMeasure font_;
};

}  // namespace

void KeptImage::reset(int width, int height, Rgb background, double)
{
    release();
    width_ = std::max(1, width);
    height_ = std::max(1, height);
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
}

void KeptImage::drawLine(int x1, int y1, int x2, int y2, Rgb color)
{
    if (!context_)
        return;
    HPEN pen = CreatePen(PS_SOLID, 1, colorOf(color));
    HGDIOBJ old = SelectObject(context_, pen);
    MoveToEx(context_, x1, y1, nullptr);
    LineTo(context_, x2, y2);
    // GDI leaves a line's last pixel out; the segment holds both ends.
    SetPixelV(context_, x2, y2, colorOf(color));
    SelectObject(context_, old);
    DeleteObject(pen);
}

std::unique_ptr<platform::SurfaceWindow> surfaceWindowOf(HWND window, const HFONT& font)
{
    return std::make_unique<WindowSurface>(window, font);
}

void paintSurface(const DrawingSurface& surface, HDC context, const RECT& area)
{
    fill(context, area, surface.backColor());
    if (surface.keepsBitmap()) {
        const auto* kept = static_cast<const KeptImage*>(surface.keptImage());
        if (!kept || !kept->exists())
            return;  // nothing drawn
        // In scale mode 0 drawing stops at the text screen's edge.
        const int right = std::min<int>(area.right, kept->width());
        const int bottom = std::min<int>(area.bottom, kept->height());
        if (right > area.left && bottom > area.top)
            BitBlt(context, area.left, area.top, right - area.left, bottom - area.top, kept->context(), area.left,
                   area.top, SRCCOPY);
        return;
    }
    for (const DrawingSurface::DrawnLine& drawn : surface.drawnLines()) {
        HPEN pen = CreatePen(PS_SOLID, 1, colorOf(drawn.color));
        HGDIOBJ old = SelectObject(context, pen);
        MoveToEx(context, drawn.x1, drawn.y1, nullptr);
        LineTo(context, drawn.x2, drawn.y2);
        SetPixelV(context, drawn.x2, drawn.y2, colorOf(drawn.color));
        SelectObject(context, old);
        DeleteObject(pen);
    }
}

namespace {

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
    GdiFlush();
    const std::size_t count = std::size_t(picture.width) * std::size_t(picture.height);
    picture.pixels.resize(count);
    std::memcpy(picture.pixels.data(), bits, count * sizeof(std::uint32_t));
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
    return pictureFrom(size.width, size.height,
                       [&](HDC context) { paintSurface(surface, context, RECT{0, 0, size.width, size.height}); });
}

Picture pictureOfWindow(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    // Painted first, then read as the display shows it, controls and all.
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    return pictureFrom(client.right, client.bottom, [&](HDC context) {
        HDC shown = GetDC(window);
        BitBlt(context, 0, 0, client.right, client.bottom, shown, 0, 0, SRCCOPY);
        ReleaseDC(window, shown);
    });
}

}  // namespace minaris::win32
