#pragma once
// A form's top-level window on Win32: a window of the program's own class
// with the title bar, sizing frame and system menu that the form's style asks
// for. It paints the form's kept image, reports the form's mouse, size, focus
// and close events, holds the keys of the window, appends the copy commands
// to its real system menu and keeps the program's command menu (the game
// menu), a pop-up menu that F10 and a right click with Ctrl open.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/SystemMenuItems.h"
#include "runtime/platform/WindowPeer.h"
#include "runtime/win32/Fonts.h"
#include "runtime/win32/Keys.h"

namespace minaris {

class Form;

namespace win32 {

class FormWindow final : public WindowPeer {
public:
    FormWindow(Form& form, const WindowStyle& style);
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    HWND handle() const { return window_; }
    Form& form() { return form_; }

    std::unique_ptr<DrawingSurface> makeSurface() override;
    void setTitle(const Text& title) override;
    void move(int left, int top) override;
    PixelSize clientSize() const override;
    void resizeClient(PixelSize size, bool fixed) override;
    void setEnabled(bool enabled) override { EnableWindow(window_, enabled); }
    void setIcon(const Resource* icon) override;
    bool minimizedOrMaximized() const override { return IsIconic(window_) || IsZoomed(window_); }
    void show(const WindowStart& start) override;
    void setMenuBar(const std::vector<MenuItem>& items, std::function<void(int command)> onCommand,
                    std::function<void()> onOpen) override;
    bool menuCommandEnabled(int command) const override;
    int menuBarHeight() const override;
    void layOutFrameParts() override { }
    int addKeys(const Text& keys, std::function<void()> action) override;
    void removeKeys(int handle) override { keys_.removeSequence(handle); }
    void clickOnKey(const Text& key, Control& button, Control* focus, KeyFocus where) override;
    void setFirstFocus(Control& control) override;
    int addCommand(const std::string& shownText, const std::vector<Text>& keys, std::function<void()> handler) override;
    void addCommandSeparator() override;
    void enableCommand(int command, bool enabled) override;
    void announce(const Text& text) override;
    void announceShown(const std::string& text) override;

    void setFontAttribute(FontAttribute attribute, int value) override { look_.setFontAttribute(attribute, value); }
    void setFontFace(const std::string& face, int pitchAndFamily) override { look_.setFontFace(face, pitchAndFamily); }
    bool applyFont() override { return look_.applyFont(); }
    void setCursor(CursorShape shape) override { look_.setCursor(shape); }
    bool setCursorImage(const Resource& cursor) override { return look_.setCursorImage(cursor); }

    // A key-down message for this window or one of its controls: true when
    // one of the window's keys took it.
    bool pressKey(const MSG& message);

    // The system menu as the core describes it for the window's state now,
    // and one of its commands run.
    std::vector<SystemMenuItem> systemMenuItems() const;
    void runSystemCommand(SystemCommand command);

    // The program's commands as the menu holds them now; one of them chosen
    // by its number, as the player would from the menu.
    struct Command {
        bool separator = false;
        std::string text;  // UTF-8, with its "&"
        std::vector<std::string> keys;
        bool enabled = true;
        std::function<void()> handler;
    };
    const std::vector<Command>& commands() const { return commands_; }
    void chooseCommand(std::size_t index);

    // The menus opened as the player opens them, at a point of the screen.
    void popupSystemMenu(POINT at);
    void popupCommandMenu(POINT at);

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void appendCopyCommands();
    POINT menuPointAtFocus() const;
    DWORD frameStyle() const;

    Form& form_;
    WindowStyle style_;
    HWND window_ = nullptr;
    ObjectLook look_;
    WindowKeys keys_;
    bool fixed_ = false;
    bool ended_ = false;
    bool shown_ = false;
    bool resizePending_ = false;
    HWND focusWhenInactive_ = nullptr;
    LPARAM lastMouse_ = -1;
    // The copy commands appended to the system menu, as it was built last.
    HMENU copySubmenu_ = nullptr;
    int appendedItems_ = 0;
    // The menu bar and its commands.
    HMENU menuBar_ = nullptr;
    std::function<void(int)> onMenuCommand_;
    std::function<void()> onMenuOpen_;
    // The program's commands.
    std::vector<Command> commands_;
    HICON icon_ = nullptr;
    HWND liveRegion_ = nullptr;  // where news is read out
};

// The form window that a top-level window is; nullptr for any other.
FormWindow* formWindowOf(HWND window);
FormWindow& formWindow(Form& form);

}  // namespace win32

}  // namespace minaris
