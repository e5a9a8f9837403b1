// The widget of the controls that are never seen (the timer, the media player
// and the printer): a hidden child window of its parent, as every control has,
// with a timer that ticks for the timer control.
#include <QTimer>

#include "runtime/qt/controls/QtControlPeer.h"

namespace minaris {

namespace {

class HiddenPeer final : public QtControlPeer {
public:
    HiddenPeer(const ControlStyle& style, ControlListener& listener, QWidget* parent)
        : QtControlPeer(style, listener, new QWidget(parent))
    {
        QObject::connect(&timer_, &QTimer::timeout, context(), [this] { report(PeerEvent::TimerTick); });
    }

    void setTimer(int interval) override
    {
        if (interval > 0)
            timer_.start(interval);
        else
            timer_.stop();
    }

private:
    QTimer timer_;
};

}  // namespace

std::unique_ptr<ControlPeer> makeHiddenPeer(const ControlStyle& style, ControlListener& listener, QWidget* parent)
{
    return std::make_unique<HiddenPeer>(style, listener, parent);
}

}  // namespace minaris
