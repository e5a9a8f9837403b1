// Scroll bars. They start from 0 to 100 in steps of 1 and 10; SCROLL_RANGE
// gives the range, SCROLL_STEPS the steps of an arrow and of a page.
#include <QKeyEvent>
#include <QScrollBar>

#include "runtime/controls/WidgetControl.h"
#include "runtime/qt/drawing/QtColors.h"

namespace minaris {

namespace {

// Keys move the bar as on the classic desktop: Left and Up towards the
// minimum, Right and Down towards the maximum, whichever way the bar lies.
// (Qt's horizontal scroll bar takes Left and Right the other way round.)
class ScrollBar final : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up: triggerAction(SliderSingleStepSub); break;
        case Qt::Key_Right:
        case Qt::Key_Down: triggerAction(SliderSingleStepAdd); break;
        case Qt::Key_PageUp: triggerAction(SliderPageStepSub); break;
        case Qt::Key_PageDown: triggerAction(SliderPageStepAdd); break;
        case Qt::Key_Home: triggerAction(SliderToMinimum); break;
        case Qt::Key_End: triggerAction(SliderToMaximum); break;
        default: QScrollBar::keyPressEvent(event); return;
        }
        event->accept();
    }
};

// The bar keeps the style's colour until a background colour is given.
class ScrollBarControl final : public WidgetControl {
public:
    explicit ScrollBarControl(const ControlRequest& request)
        : WidgetControl(request, makeBar(request)), bar_(static_cast<QScrollBar*>(widget_))
    {
        // The position has moved already when an action is reported, the value
        // not yet: a move that changes nothing (an arrow at the end) is none.
        QObject::connect(bar_, &QScrollBar::actionTriggered, context(), [this] {
            if (bar_->sliderPosition() != bar_->value())
                raise(EventKind::Change);
        });
    }

    void setScrollRange(int minimum, int maximum) override { bar_->setRange(minimum, maximum); }
    void setScrollSteps(int small, int large) override
    {
        bar_->setSingleStep(small);
        bar_->setPageStep(large);
    }
    void setBackColor(ColorValue value) override
    {
        const QColor color = toQColor(value);
        setPaletteColors(bar_, {{QPalette::Button, color}, {QPalette::Window, color}});
    }

private:
    static QScrollBar* makeBar(const ControlRequest& request)
    {
        auto* bar = new ScrollBar(request.kind == ObjectKind::VScroll ? Qt::Vertical : Qt::Horizontal, request.parent);
        bar->setRange(0, 100);
        bar->setSingleStep(1);
        bar->setPageStep(10);
        // Qt's bars never take the focus; these do on a click, and with the
        // tab-stop flag by Tab, and then move with the keys.
        bar->setFocusPolicy(Qt::ClickFocus);
        return bar;
    }
    QScrollBar* bar_;
};

}  // namespace

std::unique_ptr<Control> makeScrollBarControl(const ControlRequest& request)
{
    return std::make_unique<ScrollBarControl>(request);
}

}  // namespace minaris
