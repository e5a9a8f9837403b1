#pragma once
// What the runtime's core asks of the system it runs on, each through an
// interface of a few functions in plain types. A platform (Qt's in runtime/qt/)
// answers them all; the core includes nothing else of it, so the same core
// stands on Qt widgets, on a DOM page or on native Win32 windows.
#include <memory>

#include "runtime/platform/Clipboard.h"
#include "runtime/platform/ControlPeer.h"
#include "runtime/platform/EventLoop.h"
#include "runtime/platform/Sound.h"
#include "runtime/platform/Translations.h"
#include "runtime/platform/WindowPeer.h"

namespace minaris {

class Form;

class Platform {
public:
    virtual ~Platform() = default;
    // A hidden window for the form, with the parts that the style asks for.
    virtual std::unique_ptr<WindowPeer> makeWindow(Form& form, const WindowStyle& style) = 0;
    // A control inside the window, or inside a frame of it, that reports to
    // the listener.
    virtual std::unique_ptr<ControlPeer> makeControl(const ControlStyle& style, ControlListener& listener,
                                                     WindowPeer& window, ControlPeer* frame) = 0;
    virtual EventLoop& eventLoop() = 0;
    virtual Clipboard& clipboard() = 0;
    virtual Sound& sound() = 0;
    virtual const Translations& translations() const = 0;
};

}  // namespace minaris
