// The widget of scroll bars. They start from 0 to 100 in steps of 1 and 10
// until the control gives its range and steps.
#include <QKeyEvent>
#include <QScrollBar>

#include "runtime/qt/controls/QtControlPeer.h"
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

// The bar keeps the style's colour until a background colour is given; it has
// no text to colour.
class ScrollBarPeer final : public QtControlPeer {
public:
    ScrollBarPeer(const ControlStyle& style, ControlListener& listener, QWidget* parent)
        : QtControlPeer(style, listener, makeBar(style, parent)), bar_(static_cast<QScrollBar*>(widget_))
    {
        // The position has moved already when an action is reported, the value
        // not yet: a move that changes nothing (an arrow at the end) is none.
        QObject::connect(bar_, &QScrollBar::actionTriggered, context(), [this] {
            if (bar_->sliderPosition() != bar_->value())
                report(PeerEvent::Scrolled);
        });
    }

    void setScrollRange(int minimum, int maximum) override { bar_->setRange(minimum, maximum); }
    void setScrollSteps(int small, int large) override
    {
        bar_->setSingleStep(small);
        bar_->setPageStep(large);
    }
    void setTextColor(Rgb) override { }
    void setBackColor(Rgb color) override
    {
        const QColor shown = toQColor(color);
        setPaletteColors(bar_, {{QPalette::Button, shown}, {QPalette::Window, shown}});
    }

private:
    static QScrollBar* makeBar(const ControlStyle& style, QWidget* parent)
    {
        auto* bar = new ScrollBar(style.vertical ? Qt::Vertical : Qt::Horizontal, parent);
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

std::unique_ptr<ControlPeer> makeScrollBarPeer(const ControlStyle& style, ControlListener& listener, QWidget* parent)
{
    return std::make_unique<ScrollBarPeer>(style, listener, parent);
}

}  // namespace minaris
