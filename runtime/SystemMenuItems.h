#pragma once
// What a form's system menu holds: the window commands, enabled as the
// window's state allows, and the copy commands when the description asks for
// them. The items are marked texts, translated where the platform shows them
// (runtime/qt/SystemMenu.h on Qt).
#include <vector>

#include "runtime/text/TranslatableText.h"

namespace minaris {

enum class SystemCommand { Restore, Move, Size, Minimize, Maximize, Close, CopyText, CopyPicture };

// The state of a form's window as its menu sees it. A window minimised from
// being maximised is both.
struct WindowState {
    bool minimized = false;
    bool maximized = false;
    bool fullScreen = false;
};

struct SystemMenuItem {
    enum class Kind { Command, Submenu, Separator };
    Kind kind = Kind::Command;
    TranslatableText text{nullptr, nullptr};  // with its "&" mnemonic; none for a separator
    bool enabled = true;
    SystemCommand command = SystemCommand::Close;  // for a command
    std::vector<SystemMenuItem> items;             // for a submenu
};

// The menu of a form whose description gives it these settings, its window
// being in this state.
std::vector<SystemMenuItem> systemMenuItems(bool copyMenu, int scaleMode, WindowState state);

}  // namespace minaris
