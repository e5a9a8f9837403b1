#include "runtime/qt/drawing/SurfacePainting.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include "runtime/qt/drawing/KeptImage.h"
#include "runtime/qt/drawing/QtColors.h"

namespace minaris {

namespace {

class WidgetFont : public platform::FontMeasure {
public:
    explicit WidgetFont(const QWidget& widget) : widget_(widget) { }
    int advance(std::string_view utf8) const override
    {
        return QFontMetrics(widget_.font()).horizontalAdvance(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
    }
    int lineHeight() const override { return QFontMetrics(widget_.font()).height(); }

private:
    const QWidget& widget_;
};

class WidgetSurfaceWindow : public platform::SurfaceWindow {
public:
    explicit WidgetSurfaceWindow(QWidget& widget) : widget_(widget), font_(widget) { }

    std::unique_ptr<platform::DrawingTarget> makeKeptImage() override { return std::make_unique<KeptImage>(); }
    const platform::FontMeasure& font() const override { return font_; }
    double devicePixelRatio() const override { return widget_.devicePixelRatioF(); }
    platform::PixelSize size() const override { return {widget_.width(), widget_.height()}; }
    platform::PixelSize screenSize() const override
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QSize size = screen ? screen->geometry().size() : QSize(1024, 768);
        return {size.width(), size.height()};
    }
    int screenDepth() const override
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->depth() : 24;
    }
    void repaint() override { widget_.update(); }
    void repaint(platform::PixelArea area) override
    {
        widget_.update(QRect(QPoint(area.left, area.top), QPoint(area.right, area.bottom)));
    }

private:
    QWidget& widget_;
    WidgetFont font_;
};

// The surfaces of this platform keep their drawings in the images that their
// windows made (above).
const KeptImage* keptImageOf(const DrawingSurface& surface)
{
    return static_cast<const KeptImage*>(surface.keptImage());
}

}  // namespace

std::unique_ptr<platform::SurfaceWindow> surfaceWindowOf(QWidget& widget)
{
    return std::make_unique<WidgetSurfaceWindow>(widget);
}

const QImage* keptBitmap(const DrawingSurface& surface)
{
    const KeptImage* kept = keptImageOf(surface);
    return kept ? &kept->image() : nullptr;
}

void paintSurface(const DrawingSurface& surface, QPainter& painter, const QRect& area)
{
    painter.fillRect(area, toQColor(surface.backColor()));
    if (surface.keepsBitmap()) {
        const KeptImage* kept = keptImageOf(surface);
        if (!kept)
            return;  // nothing drawn
        // In scale mode 0 drawing stops at the text screen's edge. The kept
        // image is in the display's pixels, the area in the window's.
        const qreal ratio = kept->image().devicePixelRatio();
        painter.drawImage(QRectF(area), kept->image(),
                          QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const DrawingSurface::DrawnLine& drawn : surface.drawnLines()) {
        painter.setPen(QPen(toQColor(drawn.color), 0));
        painter.drawLine(drawn.x1, drawn.y1, drawn.x2, drawn.y2);
        painter.drawPoint(drawn.x2, drawn.y2);  // the end point belongs to the segment
    }
}

void paintSurfacePicture(const DrawingSurface& surface, QPainter& painter)
{
    paintSurface(surface, painter, QRect(QPoint(0, 0), toQSize(surface.pictureSize())));
}

}  // namespace minaris
