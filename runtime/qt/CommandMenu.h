#pragma once
// A form's menu of the program's own commands, apart from its system menu,
// which stays the window's as the desktop knows it. The program adds the
// commands; the menu exists from the first one on. F10 opens it at the focus,
// as the key of an application's own menu does on the desktop, and a right
// click with Ctrl held opens it where the mouse is (a plain right click keeps
// opening the system menu).
//
// Choosing a command, from the menu or by one of its keys, hands it to whoever
// made the menu (the runtime queues it as a control's event is queued, so it
// runs in the program's wait, one per wait). Where the focus is in a text
// field, the keys of undo and redo are the field's own.
#include <QKeySequence>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "runtime/qt/SystemMenu.h"
#include "runtime/text/Text.h"

class QAction;
class QMenu;
class QWidget;

namespace minaris {

class WindowKeys;

struct CommandMenuItem {
    bool separator = false;
    QString text;      // with its "&" mnemonic
    QStringList keys;  // in Qt's portable text; the first is shown in the menu
    bool enabled = true;
};

class CommandMenu {
public:
    // What a chosen command is handed on as: its text, in code page 932, and
    // the handler that the program gave with it.
    using Chosen = std::function<void(Text text, const std::function<void()>& handler)>;

    // window is the form's own; the menu lives as its child, and its keys
    // are the window's.
    CommandMenu(QWidget& window, WindowKeys& keys, Chosen chosen);
    CommandMenu(const CommandMenu&) = delete;
    CommandMenu& operator=(const CommandMenu&) = delete;

    // Returns the command's number, counting from 0. The keys are chords in
    // Qt's portable key sequence text ("Ctrl+Z").
    int addCommand(const QString& text, const std::vector<Text>& keys, std::function<void()> handler);
    void addSeparator();
    // Commands of other numbers are ignored.
    void setEnabled(int command, bool enabled);

    bool empty() const { return commands_.empty(); }
    std::vector<CommandMenuItem> items() const;

    // Open the menu and return at once; a command is chosen when the player picks it.
    void popup(QPoint globalPosition);
    void popupAtFocus();

    using Choice = SystemMenu::Choice;
    // Chooses the command with this text as the player would from the open menu.
    Choice choose(const QString& text);

    QMenu& menu() { return *menu_; }

private:
    struct Command {
        QAction* action;
        QString text;
        QList<QKeySequence> keys;
        std::function<void()> handler;
    };
    void firstCommandAdded();
    void handOn(const Command& command);

    Chosen chosen_;
    QWidget& window_;
    WindowKeys& keys_;
    QMenu* menu_;  // owned by window_
    std::vector<Command> commands_;
};

}  // namespace minaris
