#pragma once
// Object names are matched without regard to case; handler names are formed
// from the name in upper case. Only ASCII letters have case here: the bytes of
// a two-byte character are left alone.
#include <string_view>

#include "runtime/text/Text.h"

namespace minaris {

bool namesMatch(std::string_view a, std::string_view b);
Text upperCaseName(std::string_view name);

}  // namespace minaris
