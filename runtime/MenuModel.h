#pragma once
// A form's menu bar as data: what the program's menu resources describe.
#include <vector>

#include "runtime/text/Text.h"

namespace minaris {

struct MenuItem {
    Text text;
    int command = 0;
    bool disabled = false;
    bool separator = false;
    std::vector<MenuItem> items;  // of a submenu
};

struct Accelerator {
    Text keys;  // as a key sequence: "Ctrl+N"
    int command;
};

}  // namespace minaris
