#pragma once
// A form's menu bar from the program's resources.
#include "runtime/FormObjects.h"

namespace minaris::forms {

// Gives the form the menu bar of that name, with its accelerators and event
// bindings; false when the program has no menu of that name.
bool attachMenu(Form& form, const Text& name);

}  // namespace minaris::forms
