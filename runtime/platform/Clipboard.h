#pragma once
// The system's clipboard, as far as the copy commands of the game fill it.
#include "runtime/text/Text.h"

namespace minaris {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Replaces what the clipboard holds with this text (code page 932).
    virtual void setText(const Text& text) = 0;
    // The plain text that the clipboard holds (code page 932), empty when it
    // holds none; a platform that cannot read it gives none.
    virtual Text text() const { return {}; }
};

}  // namespace minaris
