#include "runtime/text/Utf8Text.h"

#include <QString>

#include "runtime/text/Cp932.h"

namespace minaris {

Text textFromUtf8(std::string_view utf8) { return toCp932(QString::fromUtf8(utf8.data(), qsizetype(utf8.size()))); }

}  // namespace minaris
