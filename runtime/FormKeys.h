#pragma once
// The keys of a form's window: keys that click its push buttons, and key
// sequences that run an action as a shortcut of the window would (the menu
// bar's accelerators). Every key is the window's own key press, not a
// shortcut of the system's (see runtime/qt/WindowKeys.h on Qt), so that a
// screen reader keeps its keys.
#include <functional>

#include "runtime/platform/WindowPeer.h"
#include "runtime/text/Text.h"

namespace minaris {

class Control;

class FormKeys {
public:
    explicit FormKeys(WindowPeer& window) : window_(window) { }
    FormKeys(const FormKeys&) = delete;
    FormKeys& operator=(const FormKeys&) = delete;

    // A key (one chord in Qt's portable key sequence text) that clicks a push
    // button, as the mouse does, while the window has the keyboard: from any
    // of its widgets, or, with a control given, only while the focus is
    // within it (or, outside, only while it is not). A hidden or disabled
    // button is not clicked. Given a text field, the key puts the focus in it
    // with its text selected, as a click there gives it the focus.
    using KeyFocus = WindowPeer::KeyFocus;
    void clickOnKey(const Text& keys, Control& button, Control* focus = nullptr, KeyFocus where = KeyFocus::Within)
    {
        window_.clickOnKey(keys, button, focus, where);
    }

    // The control that has the focus from the first moment, so that Space
    // acts on it before anything was clicked.
    void setFirstFocus(Control& control) { window_.setFirstFocus(control); }

    // A key sequence ("Ctrl+K, Ctrl+C") that runs action while the window has
    // the keyboard; the handle is for remove().
    int add(const Text& keys, std::function<void()> action) { return window_.addKeys(keys, std::move(action)); }
    void remove(int handle) { window_.removeKeys(handle); }

private:
    WindowPeer& window_;
};

}  // namespace minaris
