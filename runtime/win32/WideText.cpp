/*
 * Converts between UTF-8 and UTF-16 with two calls each way, one to learn the length and one to
 * fill the string.
 */
#include "runtime/win32/WideText.h"

#include <windows.h>

namespace minaris::win32 {

std::wstring wideFromUtf8(std::string_view utf8)
{
    // Windows treats a length of zero as an error, so empty text returns early.
    if (utf8.empty())
        return {};
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring wide(std::size_t(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), wide.data(), length);
    return wide;
}

std::string utf8FromWide(std::wstring_view wide)
{
    if (wide.empty())
        return {};
    // With an explicit length, no closing null is counted.
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(std::size_t(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), utf8.data(), length, nullptr, nullptr);
    return utf8;
}

}  // namespace minaris::win32
