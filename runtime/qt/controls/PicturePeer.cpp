// The picture box's widget: it shows a drawing surface, with its own font and
// kept drawings, inside a form.
#include <QFrame>
#include <QPaintEvent>
#include <QPainter>

#include "runtime/drawing/DrawingSurface.h"
#include "runtime/qt/controls/QtControlPeer.h"
#include "runtime/qt/drawing/Fonts.h"
#include "runtime/qt/drawing/SurfacePainting.h"

namespace minaris {

namespace {

class PictureWidget final : public QFrame {
public:
    PictureWidget(QWidget* parent, bool border) : QFrame(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        if (border)
            setFrameStyle(QFrame::Box | QFrame::Plain);
        setFont(systemFixedFont());
        surface = std::make_unique<DrawingSurface>(surfaceWindowOf(*this));
    }

    std::unique_ptr<DrawingSurface> surface;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            QPainter painter(this);
            paintSurface(*surface, painter, event->rect());
        }
        QFrame::paintEvent(event);
    }
};

// The surface goes with the widget that paints it.
class PicturePeer final : public QtControlPeer {
public:
    PicturePeer(const ControlStyle& style, ControlListener& listener, QWidget* parent)
        : QtControlPeer(style, listener, new PictureWidget(parent, style.thinBorder)),
          picture_(static_cast<PictureWidget*>(widget_))
    {
    }
    DrawingSurface* surface() override { return picture_->surface.get(); }

private:
    PictureWidget* picture_;
};

}  // namespace

std::unique_ptr<ControlPeer> makePicturePeer(const ControlStyle& style, ControlListener& listener, QWidget* parent)
{
    return std::make_unique<PicturePeer>(style, listener, parent);
}

}  // namespace minaris
