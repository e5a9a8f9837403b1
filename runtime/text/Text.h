#pragma once
// Texts inside the game are byte strings in code page 932 (Shift-JIS); lengths
// and positions count bytes. Conversion to Qt strings happens only at the
// runtime's edge (Cp932.h).
#include <string>
#include <string_view>

namespace minaris {

using Text = std::string;

}  // namespace minaris
