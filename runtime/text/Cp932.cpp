#include "runtime/text/Cp932.h"

#include <cstdint>
#include <cstring>

#include "runtime/platform/CodePage932.h"

namespace minaris {

// Most of the game's texts, and its long digit strings, are ASCII alone,
// which both sides keep as it is; only the rest goes to the platform. Eight
// bytes at a time keeps the test cheap even in an unoptimised build.
bool isAsciiText(std::string_view bytes)
{
    const char* data = bytes.data();
    const std::size_t size = bytes.size();
    std::size_t at = 0;
    for (; at + 8 <= size; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + at, 8);
        if (word & 0x8080808080808080u)
            return false;
    }
    for (; at < size; ++at) {
        if (static_cast<unsigned char>(data[at]) >= 0x80)
            return false;
    }
    return true;
}

std::string utf8FromCp932(std::string_view bytes)
{
    if (isAsciiText(bytes))
        return std::string(bytes);
    return platform::utf8FromCp932Bytes(bytes);
}

Text cp932FromUtf8(std::string_view utf8)
{
    if (isAsciiText(utf8))
        return Text(utf8);
    return platform::cp932BytesFromUtf8(utf8);
}

}  // namespace minaris
