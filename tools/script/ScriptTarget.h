#pragma once
// What a platform does for the script driver: the steps that reach its
// windows and widgets as its input events, and what only it can tell (its
// clipboard, its screen, its menus as they stand). The driver's core finds the
// controls, reads the steps, and writes every line; a platform writes none.
// Texts are UTF-8.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/SystemMenuItems.h"
#include "tools/script/Json.h"
#include "tools/script/KeyChord.h"

namespace minaris {
class Control;
class Form;
}  // namespace minaris

namespace minaris::script {

// A command of the game menu, or a separator, as the menu holds it now.
struct GameMenuItem {
    bool separator = false;
    std::string text;               // with its "&" mnemonic
    std::vector<std::string> keys;  // in Qt's portable key text ("Ctrl+Z"); the first is shown in the menu
    bool enabled = true;
};

// What choosing a menu command by its text came to.
enum class MenuChoice { Done, Unknown, Disabled };

struct ClipboardState {
    std::optional<std::string> text;   // none when the clipboard holds no text
    std::vector<std::string> formats;  // as MIME types
};

class ScriptTarget {
public:
    virtual ~ScriptTarget() = default;

    // A left click at the control's centre, and a double click there.
    virtual void click(Control& control) = 0;
    virtual void doubleClick(Control& control) = 0;
    // Each with the keyboard given to the control's window and the control
    // focused, its text selected whole (Ctrl+A) first: the text typed key by
    // key, pasted from the clipboard (Ctrl+V), or deleted (Delete).
    virtual void type(Control& control, std::string_view text) = 0;
    virtual void paste(Control& control, std::string_view text) = 0;
    virtual void clear(Control& control) = 0;
    // Each chord pressed and released with its modifiers held around it,
    // where the keyboard goes by then (a chord may open a menu); the window
    // given the keyboard first unless a menu is open.
    virtual void pressKeys(Form& window, const std::vector<KeyChord>& chords) = 0;

    // The window closed as its close button does.
    virtual void close(Form& window) = 0;
    // Minimised, and back as it was before (a maximised window maximised).
    virtual void hide(Form& window) = 0;
    virtual void show(Form& window) = 0;
    // Its outer size (frame and title bar included) made this.
    virtual void resize(Form& window, int outerWidth, int outerHeight) = 0;
    // The window's client area as a PNG file; false when it cannot be written.
    virtual bool shot(Form& window, const std::string& file) = 0;

    virtual ClipboardState clipboard() = 0;
    // The screen the window is on, the members as the platform has them
    // ("platform", the resolutions, the device pixel ratio).
    virtual JsonObject screen(Form& window) = 0;

    // The window's system menu as it stands, and one of its commands chosen by
    // its text (with its "&") as the player would.
    virtual std::vector<SystemMenuItem> systemMenu(Form& window) = 0;
    virtual MenuChoice chooseSystemCommand(Form& window, std::string_view text) = 0;
    // The same for the game menu.
    virtual std::vector<GameMenuItem> gameMenu(Form& window) = 0;
    virtual MenuChoice chooseGameCommand(Form& window, std::string_view text) = 0;
};

}  // namespace minaris::script
