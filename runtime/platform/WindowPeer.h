#pragma once
// A form's window as the platform shows it: a top-level window with a client
// area, an optional menu bar above it and optional scroll bars along its
// edges, its keys and its voice for assistive technology. The form decides
// what the window is to be (its sizes, its menus, which keys do what); the
// peer only makes the system's window so.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/MenuModel.h"
#include "runtime/platform/DrawingTarget.h"
#include "runtime/platform/ObjectPeer.h"
#include "runtime/text/Text.h"

namespace minaris {

class Control;
class DrawingSurface;
struct Resource;

using platform::PixelSize;

// How a form's window is first shown.
struct WindowStart {
    bool shown = true;
    bool minimized = false;
    bool maximized = false;
};

// The parts of the frame and the buttons of the title bar that a form's
// style asks for.
struct WindowStyle {
    bool titled = false;
    bool systemMenu = false;
    bool minimizeBox = false;
    bool maximizeBox = false;
    bool verticalScrollBar = false;
    bool horizontalScrollBar = false;
};

class WindowPeer : public ObjectPeer {
public:
    virtual ~WindowPeer() = default;

    // What the form draws on: its client area, kept as an image.
    virtual std::unique_ptr<DrawingSurface> makeSurface() = 0;

    // The title as the form keeps it (code page 932), shown in the language
    // the player chose.
    virtual void setTitle(const Text& title) = 0;
    virtual void move(int left, int top) = 0;
    virtual PixelSize clientSize() const = 0;
    // A client area of that size, within the largest that the screen the
    // window is on allows; fixed, the player cannot size it.
    virtual void resizeClient(PixelSize size, bool fixed) = 0;
    virtual void setEnabled(bool enabled) = 0;
    // The program's icon resource, or the program's own icon when nullptr.
    virtual void setIcon(const Resource* icon) = 0;
    virtual bool minimizedOrMaximized() const = 0;
    virtual void show(const WindowStart& start) = 0;

    // A menu bar in place of any earlier one: a chosen command is handed to
    // onCommand, and onOpen hears of each of its menus about to open.
    virtual void setMenuBar(const std::vector<MenuItem>& items, std::function<void(int command)> onCommand,
                            std::function<void()> onOpen) = 0;
    // False without a menu bar; true for a command that no item of it has.
    virtual bool menuCommandEnabled(int command) const = 0;
    virtual int menuBarHeight() const = 0;
    // Keeps the menu bar and the scroll bars along the window's edges.
    virtual void layOutFrameParts() = 0;

    // A key sequence (Qt's portable text, "Ctrl+K, Ctrl+C") that runs action
    // as a shortcut of the window would; the handle is for removeKeys().
    virtual int addKeys(const Text& keys, std::function<void()> action) = 0;
    virtual void removeKeys(int handle) = 0;
    // A key (one chord) that clicks a push button as the mouse does, while
    // the focus is anywhere (focus nullptr), within focus, or outside it.
    enum class KeyFocus { Within, Outside };
    virtual void clickOnKey(const Text& key, Control& button, Control* focus, KeyFocus where) = 0;
    // The control that has the keyboard's focus when the window first gets
    // it, before the player has clicked anything. A platform whose windows
    // have no keyboard focus of their own leaves it.
    virtual void setFirstFocus(Control& /*control*/) { }

    // The program's own commands in the window's command menu, each with its
    // text as shown (UTF-8, with its "&" mnemonic) and its keys (chords in
    // Qt's portable text, "Ctrl+Z"), numbered from 0 in the order of their
    // adding; a chosen command's handler is queued as an event.
    virtual int addCommand(const std::string& shownText, const std::vector<Text>& keys,
                           std::function<void()> handler) = 0;
    virtual void addCommandSeparator() = 0;
    // Commands of other numbers are ignored.
    virtual void enableCommand(int command, bool enabled) = 0;

    // What the window tells a screen reader.
    virtual void announce(const Text& text) = 0;
    // The same for a text already in the player's language (UTF-8).
    virtual void announceShown(const std::string& text) = 0;
};

}  // namespace minaris
