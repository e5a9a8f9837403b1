#pragma once
// The main form's keys, which its description has no way to hold: F1 to F5
// press the operation buttons Ｆ１ to Ｆ５ wherever the focus is in the window,
// and so do the digit keys 1 to 5 while the focus is not in the count box;
// Return (or Enter) in the count box presses 問題作成, and Ctrl+N does
// anywhere. Each is a click of its button, nothing more. Ctrl+L puts the
// focus in the count box, as a click there does. 問題作成 has the focus
// from the start, where Space and Return press it.
#include "runtime/FormObjects.h"

namespace minaris {

// Controls that the form lacks, or that are no push buttons, get no key.
void addMainFormKeys(Form& form);

}  // namespace minaris
