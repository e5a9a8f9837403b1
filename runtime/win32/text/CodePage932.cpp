// Code page 932 through Windows' own converter (MultiByteToWideChar and
// WideCharToMultiByte), with the replacement rules that every platform keeps.
//
// Windows' converter alone would not keep them: it decodes the single bytes
// 0x80, 0xA0 and 0xFD to 0xFF to characters of their own and turns a broken
// pair into a character of its choice, and unless told otherwise it writes a
// "best fit" for characters the code page lacks (an a for an à). So the bytes
// are split into characters here, by the code page's lead and trail byte
// ranges, and Windows converts only what is well formed, told to refuse what
// it cannot map exactly.
#include "runtime/platform/CodePage932.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/text/Utf8Reader.h"

namespace minaris::platform {

namespace {

constexpr UINT japanese = 932;
using utf8::replacement;

bool isLeadByte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }
bool isTrailByte(unsigned char byte) { return byte >= 0x40 && byte <= 0xFC && byte != 0x7F; }
// ASCII and the half-width katakana: the bytes that stand alone.
bool isSingleByte(unsigned char byte) { return byte < 0x80 || (byte >= 0xA1 && byte <= 0xDF); }

void appendUtf8(std::string& out, const wchar_t* units, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        utf8::append(out, static_cast<char16_t>(units[i]));  // no surrogates come from code page 932
}

// The well-formed bytes [begin, end) through Windows in one call; false when
// Windows refuses them (a pair that the code page leaves unassigned).
bool decodeWellFormed(const char* begin, std::size_t size, std::wstring& units)
{
    units.resize(size);  // never more characters than bytes
    const int written = MultiByteToWideChar(japanese, MB_ERR_INVALID_CHARS, begin, static_cast<int>(size),
                                            units.data(), static_cast<int>(units.size()));
    if (written <= 0)
        return false;
    units.resize(static_cast<std::size_t>(written));
    return true;
}

// One character of one or two bytes; U+FFFD when Windows has none for it.
char32_t decodeOne(const char* at, std::size_t size)
{
    wchar_t unit[2];
    const int written = MultiByteToWideChar(japanese, MB_ERR_INVALID_CHARS, at, static_cast<int>(size), unit, 2);
    return written == 1 ? static_cast<char16_t>(unit[0]) : replacement;
}

// Characters that Windows' table of code page 932 leaves out but that the
// game's other platforms write as the code page's near ones, so that a text
// gives the same bytes on every platform: the yen sign and the overline as
// the bytes that the Japanese code pages show them with, and the JIS forms of
// the cent and pound signs, the not sign, the double bar, the minus sign,
// the em dash and the wave dash as the code page's own.
int oneWayMapping(char32_t c, char (&bytes)[2])
{
    const auto two = [&bytes](char lead, char trail) {
        bytes[0] = lead;
        bytes[1] = trail;
        return 2;
    };
    switch (c) {
    case 0x00A5: bytes[0] = '\x5C'; return 1;
    case 0x203E: bytes[0] = '\x7E'; return 1;
    case 0x00A2: return two('\x81', '\x91');
    case 0x00A3: return two('\x81', '\x92');
    case 0x00AC: return two('\x81', '\xCA');
    case 0x2014: return two('\x81', '\x5C');
    case 0x2016: return two('\x81', '\x61');
    case 0x2212: return two('\x81', '\x7C');
    case 0x301C: return two('\x81', '\x60');
    default: return 0;
    }
}

// And the other way: the characters that Windows gives single bytes of their
// own (0x80, 0xA0, 0xFD to 0xFF), which the other platforms' code page 932
// does not have, as it does not decode those bytes either.
bool windowsAlone(char32_t c) { return c == 0x0080 || (c >= 0xF8F0 && c <= 0xF8F3); }

// Characters of the Basic Multilingual Plane through Windows, with no best
// fit: what the code page cannot hold exactly becomes '?'.
void encodeRun(const std::u16string& run, std::string& out)
{
    if (run.empty())
        return;
    const auto* units = reinterpret_cast<const wchar_t*>(run.data());
    const int count = static_cast<int>(run.size());
    const std::size_t at = out.size();
    out.resize(at + run.size() * 2);
    BOOL usedDefault = FALSE;
    const int written = WideCharToMultiByte(japanese, WC_NO_BEST_FIT_CHARS, units, count, out.data() + at,
                                            static_cast<int>(run.size() * 2), "?", &usedDefault);
    out.resize(at + static_cast<std::size_t>(written > 0 ? written : 0));
}

}  // namespace

std::string utf8FromCp932Bytes(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    std::wstring units;
    std::size_t at = 0;
    while (at < bytes.size()) {
        // The longest run of well-formed characters from here, then the
        // faulty byte after it, if any.
        std::size_t end = at;
        while (end < bytes.size()) {
            const auto byte = static_cast<unsigned char>(bytes[end]);
            if (isSingleByte(byte))
                end += 1;
            else if (isLeadByte(byte) && end + 1 < bytes.size() && isTrailByte(static_cast<unsigned char>(bytes[end + 1])))
                end += 2;
            else
                break;
        }
        if (end > at) {
            if (decodeWellFormed(bytes.data() + at, end - at, units)) {
                appendUtf8(out, units.data(), units.size());
                at = end;
            } else {
                // Some pair in the run has no character: one at a time, and
                // after an unassigned pair its trail byte is read anew. Read
                // anew, it may start no character of the run: the next run
                // is then looked for from there.
                while (at < end) {
                    const auto byte = static_cast<unsigned char>(bytes[at]);
                    std::size_t size;
                    if (isSingleByte(byte))
                        size = 1;
                    else if (isLeadByte(byte) && at + 1 < end && isTrailByte(static_cast<unsigned char>(bytes[at + 1])))
                        size = 2;
                    else
                        break;
                    const char32_t c = decodeOne(bytes.data() + at, size);
                    utf8::append(out, c);
                    at += c == replacement && size == 2 ? 1 : size;
                }
                continue;
            }
        }
        if (at < bytes.size()) {
            // A byte that starts no character, or a lead byte without its trail.
            utf8::append(out, replacement);
            ++at;
        }
    }
    return out;
}

std::string cp932BytesFromUtf8(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::u16string run;
    std::size_t at = 0;
    // A byte order mark that opens the text is no character of it.
    if (utf8.starts_with("\xEF\xBB\xBF"))
        at = 3;
    while (at < utf8.size()) {
        const utf8::CodePoint point = utf8::read(utf8, at);
        const char32_t c = point.value;
        const std::size_t length = point.value == utf8::malformed ? 0 : point.length;
        char mapped[2];
        const int mappedSize = length ? oneWayMapping(c, mapped) : 0;
        if (length && c < 0x10000 && !mappedSize && !windowsAlone(c)) {
            run += static_cast<char16_t>(c);
            at += length;
            continue;
        }
        encodeRun(run, out);
        run.clear();
        if (mappedSize) {
            out.append(mapped, static_cast<std::size_t>(mappedSize));
            at += length;
        } else {
            // Outside the Basic Multilingual Plane, not in the code page, or
            // ill-formed: one '?' for the character, or for each byte that
            // starts none.
            out += '?';
            at += length ? length : 1;
        }
    }
    encodeRun(run, out);
    return out;
}

}  // namespace minaris::platform
