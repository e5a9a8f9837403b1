#pragma once
// What a screen reader reads of the main form beside what the window shows,
// which its description has no way to hold: the count box named by what it
// holds, the history's boards by their place, the captions of the count and
// of the order of operations as their labels, and each button's description
// of what it does. The texts are the window's own language.
#include "runtime/FormObjects.h"

namespace minaris {

// Controls that the form lacks are left out.
void addMainFormSpeech(Form& form);

}  // namespace minaris
