#pragma once
// What a form's system menu holds: the window commands, enabled as the
// window's state allows, and the copy commands when the description asks for
// them. The menu that shows them is the platform's (runtime/qt/SystemMenu.h).
#include <QString>
#include <QtCore/qnamespace.h>
#include <vector>

namespace minaris {

enum class SystemCommand { Restore, Move, Size, Minimize, Maximize, Close, CopyText, CopyPicture };

struct SystemMenuItem {
    enum class Kind { Command, Submenu, Separator };
    Kind kind = Kind::Command;
    QString text;  // with its "&" mnemonic
    bool enabled = true;
    SystemCommand command = SystemCommand::Close;  // for a command
    std::vector<SystemMenuItem> items;             // for a submenu
};

// The menu of a form whose description gives it these settings, its window
// being in this state.
std::vector<SystemMenuItem> systemMenuItems(bool copyMenu, int scaleMode, Qt::WindowStates state);

}  // namespace minaris
