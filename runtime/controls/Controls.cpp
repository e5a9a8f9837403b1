// The control factory, and what the controls of every kind share. Each kind
// lives with its relatives: ButtonControls, StaticControls, EditControls,
// ListControls, ScrollBarControl, PictureControl and InvisibleControls.
#include "runtime/FormsRuntime.h"
#include "runtime/controls/PeerControl.h"

namespace minaris {

namespace {

ControlPeer* framePeerOf(FormObject& parent)
{
    auto* frame = dynamic_cast<Control*>(&parent);
    return frame ? &frame->peer() : nullptr;
}

}  // namespace

ControlStyle styleOf(const ControlRequest& request, ControlShape shape)
{
    ControlStyle style;
    style.shape = shape;
    style.visible = request.flags & controlFlag::visible;
    style.enabled = !(request.flags & controlFlag::disabled);
    style.thinBorder = request.flags & controlFlag::thinBorder;
    style.edge = (request.flags & controlFlag::sunkenEdge) ? EdgeStyle::Sunken : EdgeStyle::Thin;
    style.verticalScrollBar = request.flags & controlFlag::verticalScrollBar;
    style.horizontalScrollBar = request.flags & controlFlag::horizontalScrollBar;
    style.optionGroup = request.optionGroup;
    return style;
}

PeerControl::PeerControl(const ControlRequest& request, ControlStyle style)
    : Control(request.kind, request.id, &request.form)
{
    peer_ =
        request.form.runtime().platform().makeControl(style, *this, request.form.window(), framePeerOf(request.parent));
}

void PeerControl::peerEvent(PeerEvent event)
{
    switch (event) {
    case PeerEvent::Pressed: raise(EventKind::On); break;
    case PeerEvent::Edited:
    case PeerEvent::Picked:
    case PeerEvent::Scrolled: raise(EventKind::Change); break;
    case PeerEvent::Clicked: raise(EventKind::Click); break;
    case PeerEvent::DoubleClicked: raise(EventKind::DblClick); break;
    case PeerEvent::FocusIn: raise(EventKind::SetFocus); break;
    case PeerEvent::FocusOut: raise(EventKind::KillFocus); break;
    case PeerEvent::TimerTick: raise(EventKind::Timer); break;
    }
}

std::string PeerControl::shown(const Text& text) { return form().runtime().platform().translations().shown(text); }

std::unique_ptr<Control> makeControl(const ControlRequest& request)
{
    switch (request.kind) {
    case ObjectKind::Button: return makeButtonControl(request);
    case ObjectKind::Option: return makeOptionControl(request);
    case ObjectKind::Check: return makeCheckControl(request);
    case ObjectKind::Frame: return makeFrameControl(request);
    case ObjectKind::Edit: return makeEditControl(request);
    case ObjectKind::Label: return makeLabelControl(request);
    case ObjectKind::List: return makeListControl(request);
    case ObjectKind::HScroll:
    case ObjectKind::VScroll: return makeScrollBarControl(request);
    case ObjectKind::Combo: return makeComboControl(request);
    case ObjectKind::Picture: return makePictureControl(request);
    case ObjectKind::Item: return makeItemControl(request);
    case ObjectKind::BitmapButton: return makeBitmapButtonControl(request);
    case ObjectKind::Timer: return makeTimerControl(request);
    case ObjectKind::Media:
    case ObjectKind::Printer: return makePlaceholderControl(request);
    default: return nullptr;
    }
}

}  // namespace minaris
