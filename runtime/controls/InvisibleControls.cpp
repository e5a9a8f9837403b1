// Controls that are never seen: the timer, and the media player and printer,
// which are placeholders that take the shared tags and do nothing. Each still
// has a hidden child window of its parent, as every control has.
#include <QTimer>

#include "runtime/controls/WidgetControl.h"

namespace minaris {

namespace {

ControlRequest hidden(ControlRequest request)
{
    request.flags &= std::uint16_t(~controlFlag::visible);
    return request;
}

class PlaceholderControl final : public WidgetControl {
public:
    explicit PlaceholderControl(const ControlRequest& request)
        : WidgetControl(hidden(request), new QWidget(request.parent))
    {
    }
};

// Raises Timer at each interval while running; TIMER_SETTING starts it when
// both its values are non-zero, and stops it otherwise.
class TimerControl final : public WidgetControl {
public:
    explicit TimerControl(const ControlRequest& request) : WidgetControl(hidden(request), new QWidget(request.parent))
    {
        QObject::connect(&timer_, &QTimer::timeout, context(), [this] { raise(EventKind::Timer); });
    }

    // An interval below zero cannot be timed and counts as none.
    void setTimer(bool enabled, int interval) override
    {
        if (enabled && interval > 0)
            timer_.start(interval);
        else
            timer_.stop();
    }

private:
    QTimer timer_;
};

}  // namespace

std::unique_ptr<Control> makeTimerControl(const ControlRequest& request)
{
    return std::make_unique<TimerControl>(request);
}

std::unique_ptr<Control> makePlaceholderControl(const ControlRequest& request)
{
    return std::make_unique<PlaceholderControl>(request);
}

}  // namespace minaris
