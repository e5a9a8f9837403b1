#pragma once
// Walking UTF-8 by code points, and writing code points back as UTF-8, for
// the code that converts texts by hand (the table-driven code page 932, the
// translations over UTF-16, the test tools). Strict as the desktop's
// converters are: a byte that starts no well-formed character (a stray
// continuation byte, a sequence cut short, an overlong form, a surrogate, a
// value beyond U+10FFFF) is malformed on its own, and reading goes on at the
// byte after it.
#include <cstddef>
#include <string>
#include <string_view>

namespace minaris::utf8 {

inline constexpr char32_t malformed = 0xFFFFFFFF;
inline constexpr char32_t replacement = 0xFFFD;

struct CodePoint {
    char32_t value;      // `malformed` where the byte starts no character
    std::size_t length;  // in bytes; 1 for a malformed byte
};

// The code point whose first byte is text[at] (at < text.size()).
CodePoint read(std::string_view text, std::size_t at);

// Any value below 0x110000 as its bytes, a surrogate too (its three bytes,
// ill-formed: what a test needs to hand a converter bad input).
void append(std::string& out, char32_t c);
std::string encoded(char32_t c);

// UTF-8 as UTF-16 and back, as Qt's strings hold texts: a malformed byte
// reads as U+FFFD, and so is a lone surrogate written.
std::u16string toUtf16(std::string_view text);
std::string fromUtf16(std::u16string_view units);

}  // namespace minaris::utf8
