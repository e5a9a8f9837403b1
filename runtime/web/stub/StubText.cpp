// Stand-ins for the page's code page 932 and translations, used only until
// runtime/web/text/ is in the tree: Shift_JIS through the C library's iconv,
// which lacks what code page 932 adds to it, and the texts' own Japanese
// alone. A build with them says so when it is configured.
#include <iconv.h>

#include <string>

#include "runtime/platform/CodePage932.h"
#include "runtime/text/Cp932.h"
#include "runtime/web/WebPlatform.h"

namespace minaris {

namespace {

// Converts the bytes in one go with a descriptor of its own. The result counts only if ok is set;
// after a failure it may hold a part of the text.
std::string convert(const char* to, const char* from, std::string_view bytes, bool* ok)
{
    iconv_t descriptor = iconv_open(to, from);
    *ok = descriptor != reinterpret_cast<iconv_t>(-1);
    if (!*ok)
        return {};
    std::string in(bytes);
    std::string out(in.size() * 4 + 8, '\0');
    char* inPointer = in.data();
    std::size_t inLeft = in.size();
    char* outPointer = out.data();
    std::size_t outLeft = out.size();
    *ok = iconv(descriptor, &inPointer, &inLeft, &outPointer, &outLeft) != std::size_t(-1) && inLeft == 0;
    iconv_close(descriptor);
    // outLeft is the unused room: two bytes in give a buffer of 16, and if three are written 13
    // are left, so the text is cut to 3.
    out.resize(out.size() - outLeft);
    return out;
}

const char* const replacement = "\xEF\xBF\xBD";

class JapaneseOnly final : public Translations {
public:
    std::string shown(const Text& text) const override { return utf8FromCp932(text); }
    std::string shown(const ComposedText& text) const override { return utf8FromCp932(japaneseText(text)); }
    std::string shown(const TranslatableText& text) const override { return text.source; }
    // Japanese is the only language accepted; a refusal changes nothing.
    bool useLanguage(std::string_view code) override { return code == "ja"; }
};

}  // namespace

Translations& webTranslations()
{
    static JapaneseOnly translations;
    return translations;
}

namespace platform {

std::string utf8FromCp932Bytes(std::string_view bytes)
{
    std::string utf8;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // ASCII goes round the converter, so 0x5C stays a backslash here, while after a lead byte
        // it is read as part of the pair.
        if (byte < 0x80) {
            utf8 += char(byte);
            ++i;
            continue;
        }
        const bool lead = (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
        // A lead byte at the very end is tried alone. 0x82 0xA0 is tried as a pair and gives one
        // character.
        const std::size_t length = lead && i + 1 < bytes.size() ? 2 : 1;
        bool ok = false;
        const std::string decoded = convert("UTF-8", "SHIFT_JIS", bytes.substr(i, length), &ok);
        if (ok && !decoded.empty()) {
            utf8 += decoded;
            i += length;
        } else {
            utf8 += replacement;
            // Only one byte is passed over, though two may have been tried: 0x82 0x20 gives the
            // replacement and then a space.
            ++i;
        }
    }
    return utf8;
}

std::string cp932BytesFromUtf8(std::string_view utf8)
{
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            bytes += char(byte);
            ++i;
            continue;
        }
        // The first byte tells the length, cut at the end of the text. Only lengths of two and
        // three are converted, so a four-byte character or a stray continuation byte becomes '?'.
        std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        if (i + length > utf8.size())
            length = utf8.size() - i;
        bool ok = false;
        const std::string encoded = length >= 2 && length <= 3 ? convert("SHIFT_JIS", "UTF-8", utf8.substr(i, length), &ok)
                                                               : std::string();
        bytes += ok && !encoded.empty() ? encoded : std::string("?");
        // The whole length is passed over even on failure, so a character that cannot be encoded
        // leaves one '?', not one for each byte.
        i += length;
    }
    return bytes;
}

}  // namespace platform

}  // namespace minaris
