// Controls that show a text and take no input: group frames, labels and item
// windows.
#include "runtime/controls/CaptionBound.h"
#include "runtime/controls/PeerControl.h"

namespace minaris {

namespace {

// The controls inside a frame are created inside it. Its caption is kept as
// the frame holds it, whatever the language shows, and shown as far as a
// label's would be.
class FrameControl final : public PeerControl {
public:
    using PeerControl::PeerControl;

    void setCaption(const Text& text) override
    {
        keepAsReadBack(text);
        peer().setText(shown(Text(boundedCaption(caption()))));
    }
    SharedText sharedCaption() const override { return keptCaption(); }
};

// A label keeps its caption's bytes as they are, however long; it raises Click
// and DblClick. An item window is a plain window that shows its caption as it
// is (black on white, wrapped, an ampersand being just a character) and
// reports nothing.
class LabelControl final : public PeerControl {
public:
    using PeerControl::PeerControl;

    void setCaption(const Text& text) override { peer().setSharedText(SharedText(text)); }
    Text caption() const override { return peer().sharedText().text(); }
    void setSharedCaption(const SharedText& text) override { peer().setSharedText(text); }
    SharedText sharedCaption() const override { return peer().sharedText(); }
};

}  // namespace

std::unique_ptr<Control> makeFrameControl(const ControlRequest& request)
{
    return std::make_unique<FrameControl>(request, styleOf(request, ControlShape::Frame));
}

std::unique_ptr<Control> makeLabelControl(const ControlRequest& request)
{
    ControlStyle style = styleOf(request, ControlShape::Label);
    const std::uint16_t flags2 = request.flags2;
    style.alignment = (flags2 & labelFlag2::right) ? TextAlignment::Right
        : (flags2 & labelFlag2::centred)           ? TextAlignment::Centre
        : (flags2 & labelFlag2::leftUnwrapped)     ? TextAlignment::Left
                                                   : TextAlignment::WrappedLeft;
    style.ampersandShown = flags2 & labelFlag2::ampersandShown;
    return std::make_unique<LabelControl>(request, style);
}

std::unique_ptr<Control> makeItemControl(const ControlRequest& request)
{
    ControlStyle style = styleOf(request, ControlShape::Item);
    style.alignment = TextAlignment::WrappedLeft;
    style.ampersandShown = true;
    return std::make_unique<LabelControl>(request, style);
}

}  // namespace minaris
