#pragma once
// Menus written in a line for tests: commands, submenus and separators, their
// texts given in UTF-8.
#include <vector>

#include "runtime/MenuModel.h"
#include "runtime/text/Utf8Text.h"

namespace minaris::test {

inline MenuItem command(const char* text, int number, bool disabled = false)
{
    MenuItem item;
    item.text = textFromUtf8(text);
    item.command = number;
    item.disabled = disabled;
    return item;
}

inline MenuItem submenu(const char* text, std::vector<MenuItem> items, bool disabled = false)
{
    MenuItem item;
    item.text = textFromUtf8(text);
    item.items = std::move(items);
    item.disabled = disabled;
    return item;
}

inline MenuItem separator()
{
    MenuItem item;
    item.separator = true;
    return item;
}

}  // namespace minaris::test
