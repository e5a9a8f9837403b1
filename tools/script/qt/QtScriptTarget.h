#pragma once
// The script driver's steps on Qt: real mouse and key events sent to the
// widgets with QTest, the clipboard and the screen as Qt reports them, and the
// form window's own menus.
#include "tools/script/ScriptTarget.h"

namespace minaris::script {

class QtScriptTarget final : public ScriptTarget {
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
