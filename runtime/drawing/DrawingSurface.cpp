#include "runtime/drawing/DrawingSurface.h"

#include <algorithm>
#include <cmath>

#include "runtime/drawing/Palettes.h"

namespace minaris {

DrawingSurface::DrawingSurface(std::unique_ptr<platform::SurfaceWindow> window)
    : window_(std::move(window)), kept_(window_->makeKeptImage())
{
    startAfresh();
}

DrawingSurface::~DrawingSurface() { releaseKeptBitmap(); }

void DrawingSurface::setScaleMode(int mode)
{
    scaleMode_ = mode;
    startAfresh();
}

int DrawingSurface::toPixels(double value, Axis axis) const
{
    return minaris::toPixels(value, scaleMode_, axis, displayResolution());
}

void DrawingSurface::setTextColorIndex(int index)
{
    if (textAttribute_ & 0x4) {
        textColorIndex_ = index < 8 ? index + 8 : index;
    } else if (index >= 8) {
        textColorIndex_ = index - 8;
        textAttribute_ = 1;
    } else {
        textColorIndex_ = index;
    }
}

void DrawingSurface::setDrawColorIndex(int index) { drawColorIndex_ = index; }

void DrawingSurface::setBackColorIndex(int index)
{
    // The background brush fills the window and what is kept of it.
    backColorIndex_ = index;
    startAfresh();
}

void DrawingSurface::setTextAttribute(int attribute) { textAttribute_ = attribute & 0x7FFF; }

Rgb DrawingSurface::shown(ColorValue color) const { return shownColor(rgbOf(color), window_->screenDepth()); }

Rgb DrawingSurface::textColor() const { return shown(textPalette[std::size_t(textColorIndex_)]); }

Rgb DrawingSurface::drawColor() const { return shown(colorPalette[std::size_t(drawColorIndex_)]); }

Rgb DrawingSurface::backColor() const { return shown(colorPalette[std::size_t(backColorIndex_)]); }

int DrawingSurface::fontPixels(int size) const
{
    if (scaleMode_ <= 1)
        return size;
    return toPixels(fontSizeInUnits(size, scaleMode_), Axis::Vertical);
}

void DrawingSurface::fontChanged()
{
    if (scaleMode_ == 0)
        startAfresh();
}

DrawingSurface::CellSize DrawingSurface::cellSize() const
{
    const platform::FontMeasure& font = window_->font();
    return {std::max(1, font.advance(".")), std::max(1, font.lineHeight())};
}

void DrawingSurface::setTextScreen(int columns, int rows)
{
    columns_ = columns;
    rows_ = rows;
    if (scaleMode_ == 0)
        startAfresh();
}

platform::PixelSize DrawingSurface::textScreenPixels() const
{
    const CellSize cell = cellSize();
    return {columns_ * cell.width, rows_ * cell.height};
}

void DrawingSurface::setTextArea(int firstRow, int rowCount)
{
    firstTextRow_ = firstRow;
    textRowCount_ = rowCount;
    cursorRow_ = firstRow;
    cursorColumn_ = 0;
}

void DrawingSurface::setKeepBitmap(bool keep)
{
    keepBitmap_ = keep;
    startAfresh();
}

void DrawingSurface::startAfresh()
{
    stale_ = true;
    window_->repaint();
}

platform::PixelSize DrawingSurface::keptSize() const
{
    if (scaleMode_ == 0)
        return textScreenPixels();
    if (!keepBitmap_)
        return {1, 1};
    return window_->screenSize();
}

long long DrawingSurface::keptPixels() const
{
    const platform::PixelSize size = keptSize();
    return (long long)std::max(1, size.width) * std::max(1, size.height);
}

bool DrawingSurface::keptBitmapTooLarge() const { return keptPixels() > largestKeptPixels; }

void DrawingSurface::clearIfStale() const
{
    if (!stale_)
        return;
    stale_ = false;
    text_.assign(std::size_t(std::max(0, rows_)), Text(std::size_t(std::max(0, columns_)), ' '));
    drawnLines_.clear();
    releaseKeptBitmap();
}

void DrawingSurface::releaseKeptBitmap() const
{
    kept_->release();
    pixelsInUse() -= pixels_;
    extraPixelsInUse() -= extraPixels_;
    pixels_ = 0;
    extraPixels_ = 0;
}

bool DrawingSurface::makeKeptBitmap()
{
    if (keptBitmapTooLarge() || pixelsInUse() + keptPixels() > largestKeptPixelsTogether)
        return false;
    const platform::PixelSize size = keptSize();
    pixels_ = keptPixels();
    pixelsInUse() += pixels_;
    // The display's own pixels where the ones they add to the window's stay
    // within what all kept images together may add, else the window's: the
    // bounds on kept bitmaps count the window's pixels.
    double ratio = window_->devicePixelRatio();
    const double extra = double(pixels_) * (ratio * ratio - 1);
    if (ratio > 1 && extraPixelsInUse() + extra <= double(largestExtraKeptPixels)) {
        extraPixels_ = (long long)std::ceil(extra);
        extraPixelsInUse() += extraPixels_;
    } else {
        ratio = 1;
    }
    kept_->reset(std::max(1, size.width), std::max(1, size.height), backColor(), ratio);
    return true;
}

long long& DrawingSurface::pixelsInUse()
{
    static long long pixels = 0;
    return pixels;
}

long long& DrawingSurface::extraPixelsInUse()
{
    static long long pixels = 0;
    return pixels;
}

const std::vector<Text>& DrawingSurface::text() const
{
    clearIfStale();
    return text_;
}

const platform::DrawingTarget* DrawingSurface::keptImage() const
{
    clearIfStale();
    return keepsBitmap() && kept_->exists() ? kept_.get() : nullptr;
}

const std::vector<DrawingSurface::DrawnLine>& DrawingSurface::drawnLines() const
{
    clearIfStale();
    return drawnLines_;
}

bool DrawingSurface::drawLine(double x1, double y1, double x2, double y2)
{
    clearIfStale();
    const DrawnLine line{toPixels(x1, Axis::Horizontal), toPixels(y1, Axis::Vertical), toPixels(x2, Axis::Horizontal),
                         toPixels(y2, Axis::Vertical), drawColor()};
    if (keepsBitmap()) {
        if (!kept_->exists() && !makeKeptBitmap())
            return false;
        kept_->drawLine(line.x1, line.y1, line.x2, line.y2, line.color);
    } else {
        drawnLines_.push_back(line);
    }
    window_->repaint({std::min(line.x1, line.x2) + originX_, std::min(line.y1, line.y2) + originY_,
                      std::max(line.x1, line.x2) + originX_, std::max(line.y1, line.y2) + originY_});
    return true;
}

platform::PixelSize DrawingSurface::pictureSize() const
{
    if (scaleMode_ == 0)
        return textScreenPixels();
    return window_->size();
}

}  // namespace minaris
