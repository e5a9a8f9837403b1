#pragma once
// The main form's keys, which its description has no way to hold: F1 to F5
// press the operation buttons Ｆ１ to Ｆ５ wherever the focus is in the window,
// and Return (or Enter) in the count box presses 問題作成. Each is a click of
// its button, nothing more.
#include "runtime/FormObjects.h"

namespace minaris::forms {

// Controls that the form lacks, or that are no push buttons, get no key.
void addMainFormKeys(Form& form);

}  // namespace minaris::forms
