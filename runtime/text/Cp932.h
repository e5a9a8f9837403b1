#pragma once
// Conversion between the game's code page 932 byte strings and UTF-8, the
// texts of the platform's edge. Bytes that do not decode become U+FFFD;
// characters that code page 932 cannot hold become '?'.
#include <string>
#include <string_view>

#include "runtime/text/Text.h"

namespace minaris {

std::string utf8FromCp932(std::string_view bytes);
Text cp932FromUtf8(std::string_view utf8);

// Whether every byte is below 0x80: such a text reads the same in code page
// 932, UTF-8 and Latin-1.
bool isAsciiText(std::string_view bytes);

}  // namespace minaris
