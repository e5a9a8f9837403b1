#pragma once
// A form's own system menu. The desktop's window manager keeps the real one of
// a Linux window to itself, so every form carries this copy of it: the window
// commands worded as on a Japanese desktop and, when the description asks for
// it, the copy commands. A right click on the form's own area opens it; so do,
// while the window has the keyboard, Shift+F10 and the Menu key, at the
// focus as a context menu opens, and Alt+Space, where the window manager leaves
// that key to the program.
#include <QPoint>
#include <QString>
#include <vector>

#include "runtime/SystemMenuItems.h"

class QMenu;
class QWidget;

namespace minaris {

class Form;
class WindowKeys;

class SystemMenu {
public:
    // window is the form's own; the menu lives as its child, and its keys
    // are the window's.
    SystemMenu(Form& form, QWidget& window, WindowKeys& keys);
    SystemMenu(const SystemMenu&) = delete;
    SystemMenu& operator=(const SystemMenu&) = delete;

    // As it would open now.
    std::vector<SystemMenuItem> items() const;

    // Opens the menu at a point of the screen and returns at once; a
    // command runs when the player picks it.
    void popup(QPoint globalPosition);
    // Where Alt+Space opens it: at the client area's top left corner.
    void popupAtWindow();
    // Where Shift+F10 and the Menu key open it: at the widget that has the
    // focus, or as popupAtWindow when that is the window itself.
    void popupAtFocus();

    enum class Choice { Done, Unknown, Disabled };
    // Picks the command with this text, searching the submenus too, as the
    // player would from the open menu.
    Choice choose(const QString& text);

    void run(SystemCommand command);

    // The Qt menu, rebuilt from items() each time it opens or a command is
    // chosen by its text.
    QMenu& menu() { return *menu_; }

private:
    void rebuild();

    Form& form_;
    QWidget& window_;
    QMenu* menu_;  // owned by window_
};

// Where a menu opened from the keyboard opens, on the screen: at the widget of
// the window that has the focus, or at the client area's top left corner when
// that is the window itself.
QPoint menuPointAtFocus(QWidget& window);

// Opens a menu of the window's at a point of the screen. With a screen
// reader listening, its first item that can be chosen is made the current
// one as it opens, as an arrow key would, so that the reader speaks it
// without waiting for a key; without one the menu opens as any does.
void openMenu(QMenu& menu, QPoint globalPosition);

}  // namespace minaris
