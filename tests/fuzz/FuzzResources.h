#pragma once
// What the fuzzed records may name beside the program's own resources, added
// once for the whole run: a menu bar (its menu, accelerators and bindings)
// under menuName, and one small picture under pictureName as a bitmap, a
// cursor and an icon. With them a MENU, BITMAP, CURSOR_NAME or CLASS item can
// be read to the end rather than stop at a missing resource.
#include <vector>

#include "forms/MenuResource.h"

namespace minaris::fuzz {

constexpr const char* menuName = "MENU1";
constexpr const char* pictureName = "PICTURE1";

// Needs a QGuiApplication (the picture is written as a PNG).
void addFuzzResources();

// The menu bar under menuName: a submenu with a separator and a disabled
// command, and a command of the bar itself, with keys and handlers for both.
std::vector<MenuItem> fuzzMenu();
std::vector<Accelerator> fuzzAccelerators();
std::vector<forms::MenuBinding> fuzzMenuBindings();

}  // namespace minaris::fuzz
