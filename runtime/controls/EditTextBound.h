#pragma once
// How much text an edit box holds, on every platform: as much as a caption
// (mostCaptionBytes), counted as the game keeps the text, in code page 932
// with each line's end as CR LF. Typing, pasting or dropping puts in as much
// of a text as there is room for, whole characters only, so that a two-byte
// character is never cut. The texts are in UTF-16, as each platform's boxes
// hold them.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace minaris {

// The units of the character that starts at a position: two for a surrogate
// pair, else one.
std::size_t characterUnits(std::u16string_view text, std::size_t at);

// The bytes one character (one unit, or a surrogate pair) takes kept: one for
// ASCII, two for a line's end, else as code page 932 has it ('?' for a
// character it lacks).
std::size_t keptCharacterBytes(std::u16string_view character);

// The bytes a whole text takes kept, in time linear in its length.
std::size_t keptTextBytes(std::u16string_view text);

// The units of the longest start of text, whole characters, that takes at
// most room bytes kept; it looks at no more characters than that.
std::size_t unitsWithin(std::u16string_view text, std::size_t room);

// The bytes that a box's text may still grow by, when text of selectedBytes
// in it is replaced: none when it is full (or fuller, as the program may
// have left it).
std::size_t editRoomLeft(std::size_t textBytes, std::size_t selectedBytes);

// The units of the basic plane that take two bytes kept, one bit each (unit
// u at bit u % 8 of byte u / 8): what a platform that counts bytes without
// the runtime's conversion at hand (the page's script) measures by. Built
// once, on first use.
const std::vector<std::uint8_t>& twoByteUnits();

}  // namespace minaris
