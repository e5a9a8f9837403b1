#include "runtime/controls/EditTextBound.h"

#include <algorithm>
#include <string>

#include "runtime/controls/CaptionBound.h"
#include "runtime/text/Cp932.h"
#include "runtime/text/Utf8Reader.h"

namespace minaris {

namespace {

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// UTF-8 of UTF-16; a lone surrogate becomes U+FFFD, which code page 932
// lacks, as the platforms' own conversions have it.
std::string utf8Of(std::u16string_view text) { return utf8::fromUtf16(text); }

}  // namespace

std::size_t characterUnits(std::u16string_view text, std::size_t at)
{
    return isHighSurrogate(text[at]) && at + 1 < text.size() && isLowSurrogate(text[at + 1]) ? 2 : 1;
}

std::size_t keptCharacterBytes(std::u16string_view character)
{
    if (character.size() == 1 && character[0] < 0x80)
        return character[0] == u'\n' ? 2 : 1;
    return cp932FromUtf8(utf8Of(character)).size();
}

std::size_t keptTextBytes(std::u16string_view text)
{
    const std::size_t lineEnds = std::size_t(std::count(text.begin(), text.end(), u'\n'));
    if (std::all_of(text.begin(), text.end(), [](char16_t unit) { return unit < 0x80; }))
        return text.size() + lineEnds;
    return cp932FromUtf8(utf8Of(text)).size() + lineEnds;
}

std::size_t unitsWithin(std::u16string_view text, std::size_t room)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t units = characterUnits(text, at);
        const std::size_t bytes = keptCharacterBytes(text.substr(at, units));
        if (bytes > room)
            break;
        room -= bytes;
        at += units;
    }
    return at;
}

std::size_t editRoomLeft(std::size_t textBytes, std::size_t selectedBytes)
{
    const std::size_t kept = textBytes - std::min(textBytes, selectedBytes);
    return kept >= mostCaptionBytes ? 0 : mostCaptionBytes - kept;
}

const std::vector<std::uint8_t>& twoByteUnits()
{
    static const std::vector<std::uint8_t> bits = [] {
        std::vector<std::uint8_t> built(65536 / 8, 0);
        // The whole plane but the surrogates, converted at once: each
        // character gives one character of code page 932, a lead byte
        // starting the two-byte ones.
        std::u16string plane;
        plane.reserve(65536);
        for (char32_t unit = 0x80; unit < 0x10000; ++unit) {
            if (unit < 0xD800 || unit > 0xDFFF)
                plane += char16_t(unit);
        }
        const std::string bytes = cp932FromUtf8(utf8Of(plane));
        const auto isLead = [](unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || byte >= 0xE0; };
        std::size_t at = 0;
        std::size_t next = 0;
        for (; next < plane.size() && at < bytes.size(); ++next) {
            const bool two = isLead(static_cast<unsigned char>(bytes[at])) && at + 1 < bytes.size();
            if (two)
                built[plane[next] / 8] |= std::uint8_t(1u << (plane[next] % 8));
            at += two ? 2 : 1;
        }
        if (next == plane.size() && at == bytes.size())
            return built;
        // A conversion that did not give one character for each: one by one.
        std::fill(built.begin(), built.end(), 0);
        for (const char16_t unit : plane) {
            if (keptCharacterBytes(std::u16string_view(&unit, 1)) == 2)
                built[unit / 8] |= std::uint8_t(1u << (unit % 8));
        }
        return built;
    }();
    return bits;
}

}  // namespace minaris
