#pragma once
// Inside the runtime only: what every kind of control shares, and the makers of
// each kind that the control factory (Controls.cpp) chooses from.
#include <string>

#include "runtime/CreateFlags.h"
#include "runtime/FormObjects.h"
#include "runtime/controls/CaptionBound.h"
#include "runtime/controls/ControlFactory.h"
#include "runtime/platform/ControlPeer.h"

namespace minaris {

// A control with a peer that the platform makes inside its parent: bounds,
// the shared flags and a text and background colour go to the peer, and what
// the player does to it comes back as the control's events.
class PeerControl : public Control, protected ControlListener {
public:
    PeerControl(const ControlRequest& request, ControlStyle style);
    // The peer goes first, while what it reports to is still here.
    ~PeerControl() override { peer_.reset(); }

    // A caption that the peer does not show is only kept, once however often
    // it is read.
    void setCaption(const Text& text) override { caption_ = SharedText(text); }
    Text caption() const override { return caption_.text(); }

    void setBounds(int left, int top, int width, int height) override { peer().setBounds(left, top, width, height); }
    void setEnabled(bool enabled) override { peer().setEnabled(enabled); }
    void setTextColor(ColorValue value) override { peer().setTextColor(rgbOf(value)); }
    void setBackColor(ColorValue value) override { peer().setBackColor(rgbOf(value)); }

protected:
    void peerEvent(PeerEvent event) override;

    // A text of the program as the player reads it.
    std::string shown(const Text& text);
    // Keeps a caption as the control would read it back from its window,
    // whatever the language shows: bytes that do not decode become the
    // replacement that shows them.
    void keepAsReadBack(const Text& text) { caption_ = SharedText(readBack(text)); }
    // The kept caption itself, for a kind whose caption is the kept one.
    const SharedText& keptCaption() const { return caption_; }

private:
    SharedText caption_;
};

// The style that the shared flags give a control of that shape.
ControlStyle styleOf(const ControlRequest& request, ControlShape shape);

std::unique_ptr<Control> makeButtonControl(const ControlRequest& request);
std::unique_ptr<Control> makeOptionControl(const ControlRequest& request);
std::unique_ptr<Control> makeCheckControl(const ControlRequest& request);
std::unique_ptr<Control> makeBitmapButtonControl(const ControlRequest& request);
std::unique_ptr<Control> makeFrameControl(const ControlRequest& request);
std::unique_ptr<Control> makeLabelControl(const ControlRequest& request);
std::unique_ptr<Control> makeItemControl(const ControlRequest& request);
std::unique_ptr<Control> makeEditControl(const ControlRequest& request);
std::unique_ptr<Control> makeListControl(const ControlRequest& request);
std::unique_ptr<Control> makeComboControl(const ControlRequest& request);
std::unique_ptr<Control> makeScrollBarControl(const ControlRequest& request);
std::unique_ptr<Control> makePictureControl(const ControlRequest& request);
std::unique_ptr<Control> makeTimerControl(const ControlRequest& request);
std::unique_ptr<Control> makePlaceholderControl(const ControlRequest& request);

}  // namespace minaris
