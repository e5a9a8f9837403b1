#pragma once
// The code page 932 conversion that the platform gives, each platform with the
// converter it has (iconv, the system's own, a table). It is found when the
// program is linked, not made at run time: texts are converted while constants
// are initialised, before any window or platform object exists.
//
// Both directions keep the same replacement rules on every platform: a byte
// that does not decode, or a lead byte without a fitting trail byte, becomes
// one U+FFFD and the next byte is read anew; a character that code page 932
// cannot hold (a lone surrogate, a character outside the BMP) becomes one '?'.
#include <string>
#include <string_view>

namespace minaris::platform {

// Code page 932 bytes as UTF-8.
std::string utf8FromCp932Bytes(std::string_view bytes);
// UTF-8 as code page 932 bytes; ill-formed UTF-8 counts as characters that
// code page 932 cannot hold.
std::string cp932BytesFromUtf8(std::string_view utf8);

}  // namespace minaris::platform
