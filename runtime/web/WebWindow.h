#pragma once
// A form's window on the page: a positioned <div> at the form's pixel size,
// its drawings on a <canvas> beneath its controls, its system menu (a right
// click, Shift+F10, the Menu key, Alt+Space) and its menu of the program's
// commands (F10, a right click with Ctrl, and the page's own button beside the
// form), its keys and its live region.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/SystemMenuItems.h"
#include "runtime/platform/WindowPeer.h"
#include "runtime/web/Page.h"
#include "runtime/web/WebFonts.h"

namespace minaris {

class Form;

class WebWindow final : public WindowPeer {
public:
    WebWindow(Form& form, const WindowStyle& style);
    ~WebWindow() override;

    std::unique_ptr<DrawingSurface> makeSurface() override;
    void setTitle(const Text& title) override;
    void move(int, int) override { }
    PixelSize clientSize() const override { return size_; }
    void resizeClient(PixelSize size, bool fixed) override;
    void setEnabled(bool enabled) override { enabled_ = enabled; }
    void setIcon(const Resource*) override { }
    bool minimizedOrMaximized() const override { return false; }
    void show(const WindowStart& start) override;
    void setMenuBar(const std::vector<MenuItem>& items, std::function<void(int command)> onCommand,
                    std::function<void()> onOpen) override;
    bool menuCommandEnabled(int command) const override;
    int menuBarHeight() const override { return 0; }
    void layOutFrameParts() override { }
    int addKeys(const Text& keys, std::function<void()> action) override;
    void removeKeys(int handle) override;
    void clickOnKey(const Text& key, Control& button, Control* focus, KeyFocus where) override;
    int addCommand(const std::string& shownText, const std::vector<Text>& keys,
                   std::function<void()> handler) override;
    void addCommandSeparator() override;
    void enableCommand(int command, bool enabled) override;
    void announce(const Text& text) override;
    void announceShown(const std::string& text) override;

    void setFontAttribute(FontAttribute attribute, int value) override { look_.setFontAttribute(attribute, value); }
    void setFontFace(const std::string& face, int pitchAndFamily) override { look_.setFontFace(face, pitchAndFamily); }
    bool applyFont() override { return look_.applyFont(); }
    void setCursor(CursorShape shape) override { look_.setCursor(shape); }
    bool setCursorImage(const Resource&) override { return false; }

    // What the page queued for the window.
    void formDoing(page::FormDoing doing);
    void keyPressed(int handle);
    void menuChosen(int which, int number);

    // The menus as they would open now, as JSON for the page.
    std::string systemMenuJson() const;
    std::string commandMenuJson() const;
    void openSystemMenu(double x, double y);
    void openCommandMenu(double x, double y);
    // Choose an item by its text as shown, as the player would from the open
    // menu; false when there is none of that text or it is greyed.
    enum class Choice { Done, Unknown, Disabled };
    Choice chooseSystemCommand(const std::string& text);
    Choice chooseCommand(const std::string& text);

    Form& form() { return form_; }

    // The program's commands as the menu holds them, separators included.
    struct Command {
        bool separator = false;
        std::string text;
        std::vector<std::string> keys;  // in Qt's portable text
        bool enabled = true;
        std::function<void()> handler;
    };
    const std::vector<Command>& commands() const { return commands_; }
    std::vector<SystemMenuItem> systemMenuItemsNow() const;

    // What the player does to the window itself: closes it, sizes its client
    // area, minimises it (the form's box is put away until it is restored).
    void closeByPlayer();
    void resizeByPlayer(int width, int height);
    void setMinimized(bool minimized);

private:
    int addKey(const std::string& chord, std::function<void()> action, int focus = 0, int control = 0,
               bool leftToText = false);
    void runCommand(std::size_t index);
    void runSystemCommand(int command);
    void firstCommandAdded();

    Form& form_;
    WebLook look_;
    PixelSize size_;
    bool enabled_ = true;
    bool minimized_ = false;
    std::map<int, std::function<void()>> keys_;
    std::vector<Command> commands_;
    std::vector<MenuItem> menuBar_;
    std::function<void(int)> onMenuBarCommand_;
};

// The window of the one form that the page shows.
WebWindow* shownWindow();

}  // namespace minaris
