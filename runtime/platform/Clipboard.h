#pragma once
// The system's clipboard, as far as the copy commands of the game fill it.
#include "runtime/text/Text.h"

namespace minaris {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Replaces what the clipboard holds with this text (code page 932).
    virtual void setText(const Text& text) = 0;
};

}  // namespace minaris
