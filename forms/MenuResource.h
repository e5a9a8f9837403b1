#pragma once
// The program's own resource formats for a form's menu bar: the menu, its
// keyboard accelerators and its event bindings, three resources of one name.
//
//   MENU          items of one level, the last with the End flag; an item is
//                 flags16, then (unless it opens a submenu) int16 command, then
//                 its text; a submenu's items follow the item that opens it.
//   ACCELERATORS  entries: a key sequence as text ("Ctrl+N"), int16 command;
//                 an empty key sequence ends the table.
//   RCDATA        int16 count, then count entries: int16 command, the name of
//                 its handler (called as FE$ + name).
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "runtime/MenuModel.h"
#include "runtime/text/Text.h"

namespace minaris::forms {

enum MenuFlags : std::uint16_t {
    menuDisabled = 0x0001,
    menuSubmenu = 0x0010,
    menuEnd = 0x0080,
    menuSeparator = 0x0800,
};

using minaris::Accelerator;
using minaris::MenuItem;

struct MenuBinding {
    int command;
    Text handlerName;
};

// nullopt when the bytes are not a sound resource of the kind.
std::optional<std::vector<MenuItem>> readMenu(std::span<const std::uint8_t> bytes);
std::optional<std::vector<Accelerator>> readAccelerators(std::span<const std::uint8_t> bytes);
std::optional<std::vector<MenuBinding>> readMenuBindings(std::span<const std::uint8_t> bytes);

std::vector<std::uint8_t> writeMenu(const std::vector<MenuItem>& items);
std::vector<std::uint8_t> writeAccelerators(const std::vector<Accelerator>& accelerators);
std::vector<std::uint8_t> writeMenuBindings(const std::vector<MenuBinding>& bindings);

}  // namespace minaris::forms
