#pragma once
// What a form's window has around its client area: the menu bar, whose
// accelerators are keys of the window's, the scroll bars along its edges, the
// icon of its title bar.
#include <functional>
#include <vector>

#include "runtime/MenuModel.h"
#include "runtime/text/Text.h"

namespace minaris {

class FormKeys;
class FormObject;
class WindowPeer;

class FormFrame {
public:
    // owner hears of the menu bar's menus about to open, as its _INITMENU
    // event; the accelerators are added to keys.
    FormFrame(FormObject& owner, WindowPeer& window, FormKeys& keys) : owner_(owner), window_(window), keys_(keys) { }
    FormFrame(const FormFrame&) = delete;
    FormFrame& operator=(const FormFrame&) = delete;

    // The program's icon resource of that name, or the system's default
    // application icon when there is none.
    void setIcon(const Text& iconName);

    // A menu bar at the top of the window, above the client area, in place of
    // any earlier one and its accelerators; choosing a command, from the menu
    // or by its accelerator, calls onCommand with it.
    void setMenuBar(const std::vector<MenuItem>& items, const std::vector<Accelerator>& accelerators,
                    std::function<void(int command)> onCommand);
    // 0 without a menu bar.
    int menuBarHeight() const;

    // Keeps the menu bar and the window's own scroll bars along its edges.
    void layOut();

private:
    FormObject& owner_;
    WindowPeer& window_;
    FormKeys& keys_;
    std::vector<int> menuKeys_;  // the accelerators' keys among the window's
};

}  // namespace minaris
