// The picture box: a drawing surface inside a form, with its own scale mode,
// palettes, font and kept drawings.
#include <QFrame>
#include <QPaintEvent>
#include <QPainter>

#include "runtime/CreateFlags.h"
#include "runtime/controls/WidgetControl.h"
#include "runtime/drawing/DrawingSurface.h"
#include "runtime/qt/drawing/Fonts.h"
#include "runtime/qt/drawing/SurfacePainting.h"
#include "runtime/qt/text/Cp932.h"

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

class PictureControl final : public Control {
public:
    PictureControl(Form& form, int id, std::uint16_t flags, QWidget* parent)
        : Control(ObjectKind::Picture, id, &form), widget_(new PictureWidget(parent, flags & controlFlag::thinBorder))
    {
        widget_->setVisible(flags & controlFlag::visible);
        widget_->setEnabled(!(flags & controlFlag::disabled));
    }

    void setCaption(const Text&) override { }
    Text caption() const override { return {}; }
    void setBounds(int left, int top, int width, int height) override
    {
        widget_->setGeometry(left, top, std::max(0, width), std::max(0, height));
    }
    void setEnabled(bool enabled) override { widget_->setEnabled(enabled); }
    QWidget* widget() override { return widget_; }
    DrawingSurface* surface() override { return widget_->surface.get(); }

protected:
    int fontPixels(int size) const override { return widget_->surface->fontPixels(size); }
    void fontChanged() override { widget_->surface->fontChanged(); }

private:
    PictureWidget* widget_;
};

}  // namespace

std::unique_ptr<Control> makePictureControl(const ControlRequest& request)
{
    return std::make_unique<PictureControl>(request.form, request.id, request.flags, request.parent);
}

}  // namespace minaris
