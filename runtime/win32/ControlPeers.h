#pragma once
// The controls' peers on Win32: each a child window of the system's own class
// that the shape asks for (BUTTON, STATIC, EDIT, LISTBOX, COMBOBOX,
// SCROLLBAR), at the form's pixel positions, with a picture box's and a
// timer's windows of the program's own. A control's notifications come to
// its parent window, which hands them to the peer (routeControlMessage).
#include <windows.h>

#include <memory>
#include <string>

#include "runtime/platform/ControlPeer.h"
#include "runtime/win32/Fonts.h"

namespace minaris::win32 {

class Win32ControlPeer : public ControlPeer {
public:
    Win32ControlPeer(const ControlStyle& style, ControlListener& listener, HWND handle);
    ~Win32ControlPeer() override;
    Win32ControlPeer(const Win32ControlPeer&) = delete;
    Win32ControlPeer& operator=(const Win32ControlPeer&) = delete;

    HWND handle() const { return handle_; }
    const ControlStyle& style() const { return style_; }

    // The bounds in the form's pixels; the window is placed at its dpi.
    void setBounds(int left, int top, int width, int height) override;
    // The window's dpi changed: its font made again, its window placed anew.
    virtual void dpiChanged(int dpi);
    void setEnabled(bool enabled) override { EnableWindow(handle_, enabled); }
    void setTextColor(Rgb color) override;
    void setBackColor(Rgb color) override;
    void setText(const std::string&) override { }
    std::string text() const override { return {}; }
    void setSpokenName(const std::string& utf8) override;
    void setSpokenDescription(const std::string& utf8) override;
    void setFontAttribute(FontAttribute attribute, int value) override { look_.setFontAttribute(attribute, value); }
    void setFontFace(const std::string& face, int pitchAndFamily) override { look_.setFontFace(face, pitchAndFamily); }
    bool applyFont() override { return look_.applyFont(); }
    void setCursor(CursorShape shape) override { look_.setCursor(shape); }
    bool setCursorImage(const Resource& cursor) override { return look_.setCursorImage(cursor); }

    // What the parent window hands on: a notification (WM_COMMAND's code),
    // a scroll bar's move, the colours to paint with (WM_CTLCOLOR...;
    // nullptr for the system's own).
    virtual void notified(WORD) { }
    virtual void scrolled(WORD, int) { }
    virtual HBRUSH colors(HDC context);
    // An owner-drawn control's face (WM_DRAWITEM); false for a control the
    // system draws.
    virtual bool drawn(const DRAWITEMSTRUCT&) { return false; }
    HCURSOR cursor() const { return look_.cursor(); }
    const std::string& spokenName() const { return spokenName_; }

protected:
    void report(PeerEvent event) { listener_.peerEvent(event); }
    void setWindowText(const std::string& utf8);
    std::string windowText() const;
    // The font that the control's font tags made, as last applied.
    HFONT lookFont() const { return look_.font(); }
    int dpi() const { return look_.dpi(); }
    struct Bounds {
        int left = 0, top = 0, width = 0, height = 0;
    };
    Bounds bounds_;  // as the form gave them last
    bool placed_ = false;

    HWND handle_;
    ControlStyle style_;
    Rgb textColor_{0, 0, 0};
    Rgb backColor_{255, 255, 255};
    bool ownColors_ = true;  // false: the system's colours

private:
    void remakeBrush();

    ControlListener& listener_;
    ObjectLook look_;
    HBRUSH brush_ = nullptr;
    std::string spokenName_;
    std::string spokenDescription_;
};

// The peer behind a control's window (or behind the window that holds it,
// for a combo box's line); nullptr for other windows.
Win32ControlPeer* peerOf(HWND window);

std::unique_ptr<ControlPeer> makeControlPeer(const ControlStyle& style, ControlListener& listener, HWND parent);

// What a window that holds controls does for them: their notifications,
// scroll bars, colours and cursors. False for a message that is none of
// theirs.
bool routeControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

}  // namespace minaris::win32
