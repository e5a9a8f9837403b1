#include "runtime/drawing/DrawingSurface.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "runtime/drawing/Palettes.h"
#include "runtime/drawing/QtColors.h"

namespace minaris {

QColor shownColor(QColor color)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int depth = screen ? screen->depth() : 24;
    if (depth >= 24)
        return color;
    // Fewer bits per component: the nearest of the levels the display has.
    const int bits = std::max(1, depth / 3);
    const int levels = (1 << bits) - 1;
    auto nearest = [levels](int component) { return (component * levels + 127) / 255 * 255 / levels; };
    return QColor(nearest(color.red()), nearest(color.green()), nearest(color.blue()));
}

DrawingSurface::DrawingSurface(QWidget& widget) : widget_(widget) { startAfresh(); }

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

QColor DrawingSurface::textColor() const { return shownColor(toQColor(textPalette[std::size_t(textColorIndex_)])); }

QColor DrawingSurface::drawColor() const { return shownColor(toQColor(colorPalette[std::size_t(drawColorIndex_)])); }

QColor DrawingSurface::backColor() const { return shownColor(toQColor(colorPalette[std::size_t(backColorIndex_)])); }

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
    const QFontMetrics metrics(widget_.font());
    return {std::max(1, metrics.horizontalAdvance(QLatin1Char('.'))), std::max(1, metrics.height())};
}

void DrawingSurface::setTextScreen(int columns, int rows)
{
    columns_ = columns;
    rows_ = rows;
    if (scaleMode_ == 0)
        startAfresh();
}

QSize DrawingSurface::textScreenPixels() const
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
    widget_.update();
}

QSize DrawingSurface::keptSize() const
{
    if (scaleMode_ == 0)
        return textScreenPixels();
    if (!keepBitmap_)
        return QSize(1, 1);
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

long long DrawingSurface::keptPixels() const
{
    const QSize size = keptSize();
    return (long long)std::max(1, size.width()) * std::max(1, size.height());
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
    kept_.release();
    pixelsInUse() -= pixels_;
    extraPixelsInUse() -= extraPixels_;
    pixels_ = 0;
    extraPixels_ = 0;
}

bool DrawingSurface::makeKeptBitmap()
{
    if (keptBitmapTooLarge() || pixelsInUse() + keptPixels() > largestKeptPixelsTogether)
        return false;
    const QSize size = keptSize();
    pixels_ = keptPixels();
    pixelsInUse() += pixels_;
    // The display's own pixels where the ones they add to the window's stay
    // within what all kept images together may add, else the window's: the
    // bounds on kept bitmaps count the window's pixels.
    qreal ratio = widget_.devicePixelRatioF();
    const double extra = double(pixels_) * (ratio * ratio - 1);
    if (ratio > 1 && extraPixelsInUse() + extra <= double(largestExtraKeptPixels)) {
        extraPixels_ = (long long)std::ceil(extra);
        extraPixelsInUse() += extraPixels_;
    } else {
        ratio = 1;
    }
    kept_.reset(std::max(1, size.width()), std::max(1, size.height()), backColor(), ratio);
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

const QImage* DrawingSurface::keptBitmap() const
{
    clearIfStale();
    return keepsBitmap() && kept_.exists() ? &kept_.image() : nullptr;
}

bool DrawingSurface::drawLine(double x1, double y1, double x2, double y2)
{
    clearIfStale();
    const QLine line(toPixels(x1, Axis::Horizontal), toPixels(y1, Axis::Vertical), toPixels(x2, Axis::Horizontal),
                     toPixels(y2, Axis::Vertical));
    QRect changed;
    if (keepsBitmap()) {
        if (!kept_.exists() && !makeKeptBitmap())
            return false;
        changed = kept_.drawLine(line.x1(), line.y1(), line.x2(), line.y2(), drawColor());
    } else {
        drawnLines_.push_back({line, drawColor()});
        changed = QRect(line.p1(), line.p2()).normalized();
    }
    widget_.update(changed.translated(origin_));
    return true;
}

void DrawingSurface::paint(QPainter& painter, const QRect& area) const
{
    clearIfStale();
    painter.fillRect(area, backColor());
    if (keepsBitmap()) {
        if (!kept_.exists())
            return;  // nothing drawn
        // In scale mode 0 drawing stops at the text screen's edge. The kept
        // image is in the display's pixels, the area in the window's.
        const qreal ratio = kept_.image().devicePixelRatio();
        painter.drawImage(QRectF(area), kept_.image(),
                          QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const DrawnLine& drawn : drawnLines_) {
        painter.setPen(QPen(drawn.color, 0));
        painter.drawLine(drawn.line);
        painter.drawPoint(drawn.line.p2());  // the end point belongs to the segment
    }
}

QSize DrawingSurface::pictureSize() const
{
    if (scaleMode_ == 0)
        return textScreenPixels();
    return widget_.size();
}

void DrawingSurface::paintPicture(QPainter& painter) const { paint(painter, QRect(QPoint(0, 0), pictureSize())); }

}  // namespace minaris
