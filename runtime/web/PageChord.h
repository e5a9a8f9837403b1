#pragma once
// A key chord as the page's glue writes it (page/glue.js, chordOf): the
// modifiers' bits (1 Ctrl, 2 Shift, 4 Alt, 8 Meta), a colon, and the key's
// name as Qt's portable text names it, in upper case ("Ctrl+Shift+Z" is
// "3:Z", "F10" is "0:F10"). Plain C++, so that the desktop's tests read it.
#include <string>
#include <string_view>

namespace minaris {

// One chord in Qt's portable text; empty when it is none, or a sequence of
// several.
std::string pageChord(std::string_view portableText);

}  // namespace minaris
