#pragma once
// Conversion between the game's code page 932 byte strings and Qt's strings,
// through iconv. Bytes that do not decode become U+FFFD; characters that code
// page 932 cannot hold become '?'.
#include <QString>
#include <string_view>

#include "runtime/text/Text.h"

namespace minaris {

QString fromCp932(std::string_view bytes);
Text toCp932(const QString& text);

}  // namespace minaris
