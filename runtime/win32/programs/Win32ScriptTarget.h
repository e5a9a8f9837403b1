#pragma once
// The script driver's steps on Win32: real window messages to the controls
// (a left button's press and release at a control's centre, key-down,
// character and key-up messages to the focus, with the keyboard's state held
// as the chord says), the clipboard as the system holds it, named with the
// MIME types that the desktop's driver prints, and the form window's own
// menus.
#include "tools/script/ScriptTarget.h"

namespace minaris::script {

class Win32ScriptTarget final : public ScriptTarget {
public:
    void click(Control& control) override;
    void doubleClick(Control& control) override;
    void type(Control& control, std::string_view text) override;
    void paste(Control& control, std::string_view text) override;
    void clear(Control& control) override;
    void pressKeys(Form& window, const std::vector<KeyChord>& chords) override;

    void close(Form& window) override;
    void hide(Form& window) override;
    void show(Form& window) override;
    void resize(Form& window, int outerWidth, int outerHeight) override;
    bool shot(Form& window, const std::string& file) override;

    ClipboardState clipboard() override;
    JsonObject screen(Form& window) override;

    std::vector<SystemMenuItem> systemMenu(Form& window) override;
    MenuChoice chooseSystemCommand(Form& window, std::string_view text) override;
    std::vector<GameMenuItem> gameMenu(Form& window) override;
    MenuChoice chooseGameCommand(Form& window, std::string_view text) override;
};

}  // namespace minaris::script
