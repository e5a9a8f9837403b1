#include "runtime/FormFrame.h"

#include "runtime/FormKeys.h"
#include "runtime/FormObjects.h"
#include "runtime/Resources.h"
#include "runtime/platform/WindowPeer.h"

namespace minaris {

void FormFrame::setIcon(const Text& iconName)
{
    window_.setIcon(iconName.empty() ? nullptr : findResource("ICON", iconName));
}

void FormFrame::setMenuBar(const std::vector<MenuItem>& items, const std::vector<Accelerator>& accelerators,
                           std::function<void(int command)> onCommand)
{
    for (int handle : menuKeys_)
        keys_.remove(handle);
    menuKeys_.clear();
    window_.setMenuBar(items, onCommand, [this] { owner_.raise(EventKind::InitMenu); });
    for (const Accelerator& accelerator : accelerators) {
        const int command = accelerator.command;
        // A key does what its menu command does, and nothing while that is disabled.
        menuKeys_.push_back(keys_.add(accelerator.keys, [this, onCommand, command] {
            if (window_.menuCommandEnabled(command))
                onCommand(command);
        }));
    }
    layOut();
}

int FormFrame::menuBarHeight() const { return window_.menuBarHeight(); }

void FormFrame::layOut() { window_.layOutFrameParts(); }

}  // namespace minaris
