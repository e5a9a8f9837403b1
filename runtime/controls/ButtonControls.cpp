// The controls that are pressed: push buttons, option buttons, check boxes and
// bitmap buttons. Each press raises the control's On event.
#include "runtime/Resources.h"
#include "runtime/controls/CaptionBound.h"
#include "runtime/controls/PeerControl.h"

namespace minaris {

namespace {

// The caption is kept as the button holds it, whatever the language shows:
// bytes that do not decode are read back as the replacement that shows them.
// The button shows as much of it as a label would. A bitmap button shows only
// its bitmap; its caption is still its text.
class ButtonControl : public PeerControl {
public:
    using PeerControl::PeerControl;

    void setCaption(const Text& text) override
    {
        keepAsReadBack(text);
        peer().setText(shown(Text(boundedCaption(caption()))));
    }
    SharedText sharedCaption() const override { return keptCaption(); }
};

// A missing resource is no bitmap: the button keeps the one it has.
class BitmapButtonControl final : public ButtonControl {
public:
    using ButtonControl::ButtonControl;

    bool setBitmap(const Text& resourceName) override
    {
        if (resourceName.empty())
            return peer().setBitmap(nullptr);
        const Resource* resource = findResource("BITMAP", resourceName);
        return resource && peer().setBitmap(resource);
    }
    void setKeptValues(int tag, int first, int second) override { peer().keepValues(tag, first, second); }
    void setTip(const Text& text) override { peer().setTip(shown(Text(boundedCaption(text)))); }
};

}  // namespace

std::unique_ptr<Control> makeButtonControl(const ControlRequest& request)
{
    ControlStyle style = styleOf(request, ControlShape::PushButton);
    style.isDefault = request.flags2 & buttonFlag2::isDefault;
    return std::make_unique<ButtonControl>(request, style);
}

std::unique_ptr<Control> makeOptionControl(const ControlRequest& request)
{
    return std::make_unique<ButtonControl>(request, styleOf(request, ControlShape::OptionButton));
}

std::unique_ptr<Control> makeCheckControl(const ControlRequest& request)
{
    ControlStyle style = styleOf(request, ControlShape::CheckBox);
    style.threeState = request.flags2 & checkFlag2::threeState;
    return std::make_unique<ButtonControl>(request, style);
}

std::unique_ptr<Control> makeBitmapButtonControl(const ControlRequest& request)
{
    return std::make_unique<BitmapButtonControl>(request, styleOf(request, ControlShape::BitmapButton));
}

}  // namespace minaris
