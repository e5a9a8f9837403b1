#pragma once
// The top-level window of a form: painted from the form's kept image, and
// reporting the form's mouse, size and close events.
#include <QWidget>

#include "runtime/CommandMenu.h"
#include "runtime/SystemMenu.h"
#include "runtime/qt/Announcer.h"
#include "runtime/qt/WindowKeys.h"

namespace minaris {

class Form;

class FormWindow final : public QWidget {
public:
    FormWindow(Form& form, Qt::WindowFlags flags);

    // The window's keys, which the menus and the form's buttons add to.
    WindowKeys& keys() { return keys_; }
    SystemMenu& systemMenu() { return systemMenu_; }
    CommandMenu& commandMenu() { return commandMenu_; }
    Announcer& announcer() { return announcer_; }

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

    Form& form_;
    bool ended_ = false;
    WindowKeys& keys_ = *new WindowKeys(*this);  // owned by the window, as its child
    SystemMenu systemMenu_{form_, *this, keys_};
    CommandMenu commandMenu_{*this, keys_, [this](Text text, const std::function<void()>& handler) {
                                 queueCommand(std::move(text), handler);
                             }};
    Announcer announcer_{*this};
};

}  // namespace minaris
