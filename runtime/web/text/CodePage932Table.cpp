#include "runtime/web/text/CodePage932Table.h"

#include <algorithm>

namespace minaris::web {

namespace {

// The row of a lead byte in cp932::pairs.
unsigned leadRow(unsigned char byte) { return byte < 0xE0 ? byte - 0x81u : byte - 0xE0u + (0xA0u - 0x81u); }

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

constexpr char32_t noCharacter = 0xFFFFFFFF;

// The character of well-formed UTF-8 at `at` and its length; noCharacter and
// a length of one where the bytes are ill-formed there (a stray continuation
// byte, a sequence cut short, an overlong form, a surrogate, beyond U+10FFFF).
char32_t nextCharacter(std::string_view utf8, std::size_t at, std::size_t& length)
{
    length = 1;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[at + i]); };
    const unsigned char first = byte(0);
    if (first < 0x80)
        return first;
    std::size_t needed;
    char32_t c;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (first >= 0xC2 && first <= 0xDF) {
        needed = 2;
        c = first & 0x1F;
    } else if (first >= 0xE0 && first <= 0xEF) {
        needed = 3;
        c = first & 0x0F;
        if (first == 0xE0)
            low = 0xA0;
        else if (first == 0xED)
            high = 0x9F;
    } else if (first >= 0xF0 && first <= 0xF4) {
        needed = 4;
        c = first & 0x07;
        if (first == 0xF0)
            low = 0x90;
        else if (first == 0xF4)
            high = 0x8F;
    } else {
        return noCharacter;
    }
    if (utf8.size() - at < needed)
        return noCharacter;
    for (std::size_t i = 1; i < needed; ++i) {
        const unsigned char next = byte(i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF))
            return noCharacter;
        c = (c << 6) | (next & 0x3F);
    }
    length = needed;
    return c;
}

}  // namespace

std::string utf8FromCp932Table(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    for (std::size_t at = 0; at < bytes.size();) {
        const auto first = static_cast<unsigned char>(bytes[at]);
        char16_t c = cp932::singleBytes[first];
        std::size_t length = 1;
        if (c == cp932::lead) {
            c = cp932::none;
            if (at + 1 < bytes.size()) {
                const auto trail = static_cast<unsigned char>(bytes[at + 1]);
                if (trail >= cp932::firstTrail && trail < cp932::firstTrail + cp932::trailCount) {
                    c = cp932::pairs[leadRow(first) * cp932::trailCount + (trail - cp932::firstTrail)];
                    length = 2;
                }
            }
        }
        if (c == cp932::none) {
            appendUtf8(out, 0xFFFD);
            ++at;  // the next byte is read anew, even a trail byte
            continue;
        }
        appendUtf8(out, c);
        at += length;
    }
    return out;
}

std::string cp932FromUtf8Table(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    const cp932::Encoding* begin = cp932::encodings;
    const cp932::Encoding* end = cp932::encodings + cp932::encodingCount;
    // A byte order mark that opens the text is no character of it, as the
    // desktop reads UTF-8.
    std::size_t at = utf8.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    while (at < utf8.size()) {
        std::size_t length;
        const char32_t c = nextCharacter(utf8, at, length);
        at += length;
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        const cp932::Encoding* found = c > 0xFFFF ? end
            : std::lower_bound(begin, end, static_cast<char16_t>(c),
                               [](const cp932::Encoding& e, char16_t key) { return e.character < key; });
        if (found == end || found->character != c) {
            out += '?';
        } else if (found->bytes < 0x100) {
            out += static_cast<char>(found->bytes);
        } else {
            out += static_cast<char>(found->bytes >> 8);
            out += static_cast<char>(found->bytes & 0xFF);
        }
    }
    return out;
}

}  // namespace minaris::web
