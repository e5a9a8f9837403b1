// Scroll bars. They start from 0 to 100 in steps of 1 and 10; SCROLL_RANGE
// gives the range, SCROLL_STEPS the steps of an arrow and of a page. A move by
// the player raises Change.
#include "runtime/controls/PeerControl.h"

namespace minaris {

namespace {

class ScrollBarControl final : public PeerControl {
public:
    using PeerControl::PeerControl;

    void setScrollRange(int minimum, int maximum) override { peer().setScrollRange(minimum, maximum); }
    void setScrollSteps(int small, int large) override { peer().setScrollSteps(small, large); }
};

}  // namespace

std::unique_ptr<Control> makeScrollBarControl(const ControlRequest& request)
{
    ControlStyle style = styleOf(request, ControlShape::ScrollBar);
    style.vertical = request.kind == ObjectKind::VScroll;
    return std::make_unique<ScrollBarControl>(request, style);
}

}  // namespace minaris
