#pragma once
// A control's peer on the page: a DOM element inside the form's window (or a
// frame of it) at the control's pixel position, the browser's own element for
// its shape, so that its accessibility and text rendering serve it.
#include <memory>

#include "runtime/platform/ControlPeer.h"
#include "runtime/web/WebFonts.h"

namespace minaris {

class WebControlPeer;

std::unique_ptr<ControlPeer> makeWebControlPeer(const ControlStyle& style, ControlListener& listener,
                                                ControlPeer* frame);

// The peer behind an element's id, for the events that the page queues;
// nullptr once it is gone.
WebControlPeer* webControlPeer(int id);
// The element of a peer of this platform.
int elementOf(const ControlPeer& peer);

class WebControlPeer : public ControlPeer {
public:
    WebControlPeer(const ControlStyle& style, ControlListener& listener, int parent, int options);
    ~WebControlPeer() override;

    int id() const { return id_; }
    const ControlStyle& style() const { return style_; }
    void report(PeerEvent event) { listener_.peerEvent(event); }

    void setBounds(int left, int top, int width, int height) override;
    void setEnabled(bool enabled) override;
    void setTextColor(Rgb color) override;
    void setBackColor(Rgb color) override;
    void setText(const std::string& utf8) override;
    std::string text() const override;
    void setSpokenName(const std::string& utf8) override;
    void setSpokenDescription(const std::string& utf8) override;
    void setLabelFor(ControlPeer& named) override;
    void setTimer(int interval) override;
    void setTip(const std::string& utf8) override;

    void setFontAttribute(FontAttribute attribute, int value) override { look_.setFontAttribute(attribute, value); }
    void setFontFace(const std::string& face, int pitchAndFamily) override { look_.setFontFace(face, pitchAndFamily); }
    bool applyFont() override { return look_.applyFont(); }
    void setCursor(CursorShape shape) override { look_.setCursor(shape); }
    bool setCursorImage(const Resource&) override { return false; }

    int width() const { return width_; }
    int height() const { return height_; }

protected:
    void applyColors();

    ControlStyle style_;
    ControlListener& listener_;
    int id_;
    WebLook look_;
    Rgb textColor_{0, 0, 0};
    Rgb backColor_{255, 255, 255};
    int width_ = 0;
    int height_ = 0;
};

}  // namespace minaris
