#pragma once
// The runtime's and the game's own fixed texts are written in UTF-8 in the
// source; this turns one into the code page 932 bytes that the game works in.
#include <string_view>

#include "runtime/text/Text.h"

namespace minaris {

Text textFromUtf8(std::string_view utf8);

}  // namespace minaris
