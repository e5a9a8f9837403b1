// Controls that are never seen: the timer, and the media player and printer,
// which are placeholders that take the shared tags and do nothing. Each still
// has a hidden window of its parent, as every control has.
#include "runtime/controls/PeerControl.h"

namespace minaris {

namespace {

ControlStyle hidden(const ControlRequest& request)
{
    ControlStyle style = styleOf(request, ControlShape::Hidden);
    style.visible = false;
    return style;
}

// Raises Timer at each interval while running; TIMER_SETTING starts it when
// both its values are non-zero, and stops it otherwise. An interval below zero
// cannot be timed and counts as none.
class TimerControl final : public PeerControl {
public:
    using PeerControl::PeerControl;

    void setTimer(bool enabled, int interval) override { peer().setTimer(enabled && interval > 0 ? interval : 0); }
};

}  // namespace

std::unique_ptr<Control> makeTimerControl(const ControlRequest& request)
{
    return std::make_unique<TimerControl>(request, hidden(request));
}

std::unique_ptr<Control> makePlaceholderControl(const ControlRequest& request)
{
    return std::make_unique<PeerControl>(request, hidden(request));
}

}  // namespace minaris
