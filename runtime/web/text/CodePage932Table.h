#pragma once
// Code page 932 by table, for a platform whose C library has no converter for
// it (emscripten's iconv knows SHIFT_JIS only, without the NEC and IBM rows
// and with other characters for a few of its own). The tables are written at
// build time from a well-kept codec (tools/web/make_cp932_tables.py), and
// convert as glibc's iconv does under the desktop, with the same replacement
// rules (runtime/platform/CodePage932.h). Plain C++, so that the desktop's
// tests compare it with iconv.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace minaris::web {

// Code page 932 bytes as UTF-8: a byte that does not decode, or a lead byte
// without a fitting trail byte, is one U+FFFD and the next byte is read anew.
std::string utf8FromCp932Table(std::string_view bytes);
// UTF-8 as code page 932 bytes: a character that code page 932 cannot hold
// is one '?', as is each byte of ill-formed UTF-8 (as the desktop reads it:
// one replacement character for each byte that starts no character; a byte
// order mark at the start is dropped).
std::string cp932FromUtf8Table(std::string_view utf8);

namespace cp932 {

// The generated tables. singleBytes: a byte's character, or `none`, or
// `lead` for the first byte of a pair. pairs: for each lead byte (0x81 to
// 0x9F, then 0xE0 to 0xFC) the characters of its trail bytes 0x40 to 0xFC.
inline constexpr char16_t none = 0xFFFF;
inline constexpr char16_t lead = 0xFFFE;
inline constexpr unsigned firstTrail = 0x40;
inline constexpr unsigned trailCount = 0xFD - 0x40;
extern const char16_t singleBytes[256];
extern const char16_t pairs[];

// The bytes each character is written as (one byte below 0x100), sorted by
// the character.
struct Encoding {
    char16_t character;
    std::uint16_t bytes;
};
extern const Encoding encodings[];
extern const std::size_t encodingCount;

}  // namespace cp932

}  // namespace minaris::web
