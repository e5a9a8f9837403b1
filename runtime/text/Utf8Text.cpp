#include "runtime/text/Utf8Text.h"

#include "runtime/text/Cp932.h"

namespace minaris {

Text textFromUtf8(std::string_view utf8) { return cp932FromUtf8(utf8); }

}  // namespace minaris
