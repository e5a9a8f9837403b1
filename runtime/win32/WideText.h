#pragma once
// The texts of the Windows API are UTF-16 (wchar_t); the runtime's are UTF-8
// at the platform's edge. Ill-formed UTF-8 becomes U+FFFD.
#include <string>
#include <string_view>

namespace minaris::win32 {

std::wstring wideFromUtf8(std::string_view utf8);
std::string utf8FromWide(std::wstring_view wide);

}  // namespace minaris::win32
