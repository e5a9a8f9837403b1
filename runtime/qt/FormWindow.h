#pragma once
// The top-level window of a form on Qt: painted from the form's kept image,
// reporting the form's mouse, size and close events, with the menu bar and
// scroll bars of its frame.
#include <QPointer>
#include <QWidget>
#include <unordered_map>
#include <vector>

#include "runtime/platform/WindowPeer.h"
#include "runtime/qt/Announcer.h"
#include "runtime/qt/CommandMenu.h"
#include "runtime/qt/SystemMenu.h"
#include "runtime/qt/WidgetLook.h"
#include "runtime/qt/WindowKeys.h"

class QAction;
class QMenuBar;
class QScrollBar;

namespace minaris {

class Form;

class FormWindow final : public QWidget, public WindowPeer {
public:
    FormWindow(Form& form, const WindowStyle& style);

    std::unique_ptr<DrawingSurface> makeSurface() override;
    void setTitle(const Text& title) override;
    void move(int left, int top) override { QWidget::move(left, top); }
    PixelSize clientSize() const override { return {width(), height()}; }
    void resizeClient(PixelSize size, bool fixed) override;
    void setEnabled(bool enabled) override { QWidget::setEnabled(enabled); }
    void setIcon(const Resource* icon) override;
    bool minimizedOrMaximized() const override { return isMinimized() || isMaximized(); }
    void show(const WindowStart& start) override;
    void setMenuBar(const std::vector<MenuItem>& items, std::function<void(int command)> onCommand,
                    std::function<void()> onOpen) override;
    bool menuCommandEnabled(int command) const override;
    int menuBarHeight() const override;
    void layOutFrameParts() override;
    int addKeys(const Text& keys, std::function<void()> action) override;
    void removeKeys(int handle) override { keys_.removeSequence(handle); }
    void clickOnKey(const Text& key, Control& button, Control* focus, KeyFocus where) override;
    void setFirstFocus(Control& control) override;
    int addCommand(const std::string& shownText, const std::vector<Text>& keys, std::function<void()> handler) override;
    void addCommandSeparator() override { commandMenu_.addSeparator(); }
    void enableCommand(int command, bool enabled) override { commandMenu_.setEnabled(command, enabled); }
    void announce(const Text& text) override;
    void announceShown(const std::string& text) override;

    // The window's menus: its own system menu and the program's command menu.
    SystemMenu& systemMenu() { return systemMenu_; }
    CommandMenu& commandMenu() { return commandMenu_; }
    // The window's keys, which the menus and the form's buttons add to.
    WindowKeys& keys() { return keys_; }
    Announcer& announcer() { return announcer_; }

    // The form's font and cursor, on this widget.
    void setFontAttribute(FontAttribute attribute, int value) override { look_.setFontAttribute(attribute, value); }
    void setFontFace(const std::string& face, int pitchAndFamily) override { look_.setFontFace(face, pitchAndFamily); }
    bool applyFont() override { return look_.applyFont(); }
    void setCursor(CursorShape shape) override { look_.setCursor(shape); }
    bool setCursorImage(const Resource& cursor) override { return look_.setCursorImage(cursor); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Tab and Shift+Tab move the focus nowhere: there is no dialog navigation.
    bool focusNextPrevChild(bool) override { return false; }

private:
    bool onOwnArea(const QMouseEvent* event) const;
    // A command of the program's menu waits in the runtime's queue.
    void queueCommand(Text text, const std::function<void()>& handler);
    // As a desktop limits the tracking size of its windows.
    QSize largestClientSize() const;
    void fitToScreen();

    Form& form_;
    bool ended_ = false;
    WindowKeys& keys_ = *new WindowKeys(*this);  // owned by the window, as its child
    SystemMenu systemMenu_{form_, *this, keys_};
    CommandMenu commandMenu_{*this, keys_, [this](Text text, const std::function<void()>& handler) {
                                 queueCommand(std::move(text), handler);
                             }};
    Announcer announcer_{*this};
    QMenuBar* menuBar_ = nullptr;
    // The menu bar's actions by command, for the bar that they were taken from.
    mutable QPointer<QMenuBar> indexedMenuBar_;
    mutable std::unordered_map<int, QAction*> menuActions_;
    QScrollBar* verticalScrollBar_ = nullptr;    // with the style's vertical scroll bar
    QScrollBar* horizontalScrollBar_ = nullptr;  // and horizontal one
    WidgetLook look_{*this};
};

// The window of a form on Qt, for what only Qt's side reaches: its menus as
// Qt menus, its keys.
FormWindow& formWindow(Form& form);

}  // namespace minaris
