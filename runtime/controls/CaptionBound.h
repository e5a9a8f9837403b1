#pragma once
// How much of a caption a control shows, and how much of a text it holds: a
// description may give any kind a caption of millions of bytes, which no
// control can show and which the platform's widgets would lay out whole. A
// label shows as much as this of its text, so every kind does.
#include <cstddef>
#include <string_view>

#include "runtime/text/Text.h"

namespace minaris {

inline constexpr std::size_t mostCaptionBytes = 8192;

// The text's start, at most mostCaptionBytes long, without the first half of
// a two-byte character at its end (code page 932); the whole text when it is
// no longer.
std::string_view boundedCaption(std::string_view cp932);

// The text as a window that holds it gives it back: converted to Unicode and
// back, so that bytes that do not decode become '?'. In time linear in its
// length, and in no more room than itself and the result.
Text readBack(std::string_view cp932);

}  // namespace minaris
