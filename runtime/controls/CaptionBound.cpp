#include "runtime/controls/CaptionBound.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "runtime/text/Cp932.h"

namespace minaris {

namespace {

bool isLeadByte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

// The length of the character that starts at a position.
std::size_t characterLength(std::string_view cp932, std::size_t at)
{
    return isLeadByte(static_cast<unsigned char>(cp932[at])) && at + 1 < cp932.size() ? 2 : 1;
}

}  // namespace

std::string_view boundedCaption(std::string_view cp932)
{
    if (cp932.size() <= mostCaptionBytes)
        return cp932;
    // A trail byte can look like a lead byte, so characters are counted from
    // the start.
    std::size_t end = 0;
    while (end < mostCaptionBytes) {
        const std::size_t length = characterLength(cp932, end);
        if (end + length > mostCaptionBytes)
            break;
        end += length;
    }
    return cp932.substr(0, end);
}

Text readBack(std::string_view cp932)
{
    if (isAsciiText(cp932))
        return Text(cp932);
    if (cp932.size() <= mostCaptionBytes)
        return cp932FromUtf8(utf8FromCp932(cp932));
    // A long text: each character reads back as it does alone, so each
    // distinct one is converted once, however often it comes (a converter
    // stopped by a byte that does not decode costs much each time).
    struct Known {
        std::uint8_t length = 0;
        bool found = false;
        std::array<char, 4> bytes{};
    };
    std::vector<Known> known(256 + 65536);  // single bytes, then pairs
    Text result;
    result.reserve(cp932.size());
    for (std::size_t at = 0; at < cp932.size();) {
        const std::size_t length = characterLength(cp932, at);
        const auto first = static_cast<unsigned char>(cp932[at]);
        if (first < 0x80) {
            result += char(first);
            ++at;
            continue;
        }
        const std::string_view character = cp932.substr(at, length);
        at += length;
        Known& seen = known[length == 1 ? first : 256 + (first << 8 | static_cast<unsigned char>(character[1]))];
        if (!seen.found) {
            const Text back = cp932FromUtf8(utf8FromCp932(character));
            if (back.size() > seen.bytes.size()) {
                result += back;
                continue;
            }
            seen.found = true;
            seen.length = std::uint8_t(back.size());
            std::copy(back.begin(), back.end(), seen.bytes.begin());
        }
        result.append(seen.bytes.data(), seen.length);
    }
    return result;
}

}  // namespace minaris
