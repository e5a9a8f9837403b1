#include "runtime/web/text/CodePage932Table.h"

#include <algorithm>

#include "runtime/text/Utf8Reader.h"

namespace minaris::web {

namespace {

// The row of a lead byte in cp932::pairs.
unsigned leadRow(unsigned char byte) { return byte < 0xE0 ? byte - 0x81u : byte - 0xE0u + (0xA0u - 0x81u); }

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
            utf8::append(out, utf8::replacement);
            ++at;  // the next byte is read anew, even a trail byte
            continue;
        }
        utf8::append(out, c);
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
        const auto [c, length] = utf8::read(utf8, at);
        at += length;
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        // A malformed byte, as a character beyond the plane, is one the
        // tables lack.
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
