#pragma once
// Why reading a form description stopped, and the message the user is shown.
#include "runtime/text/Text.h"

namespace minaris::forms {

enum class ReadFailure {
    CannotOpenWindow,   // a faulty item, or a window that cannot be created
    ResourceMissing,    // a menu or bitmap resource named by the description
    OutOfMemory,        // the description or a window class cannot be had
    SystemError,        // the description cannot be loaded
    NoFormData,         // the description cannot be found when it is loaded
    CannotMakePicture,  // the recorded picture of a form cannot be made
};

// The message box text, in code page 932.
Text failureMessage(ReadFailure failure);

}  // namespace minaris::forms
