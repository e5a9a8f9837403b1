#pragma once
// Conversion between the game's code page 932 byte strings and Qt's strings,
// through iconv. Bytes that do not decode become U+FFFD; characters that code
// page 932 cannot hold become '?'. The same conversion stands behind the
// core's UTF-8 one (runtime/text/Cp932.h) in the Qt platform.
#include <QString>
#include <string_view>

#include "runtime/text/Text.h"

namespace minaris {

QString fromCp932(std::string_view bytes);
Text toCp932(const QString& text);

}  // namespace minaris
