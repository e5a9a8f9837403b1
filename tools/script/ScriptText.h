#pragma once
// The few operations on a script's UTF-8 text that its reading needs, each as
// Qt's string does it (the driver read its scripts as QStrings before it had
// a core of its own, and a script means what it meant then).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace minaris::script {

// Whether the code point is white space as QChar::isSpace says.
bool isSpace(char32_t c);
// Without white space at either end, as QString::trimmed.
std::string_view trimmed(std::string_view utf8);
// The parts between the blanks (U+0020 only), the empty ones left out.
std::vector<std::string_view> words(std::string_view utf8);
// A decimal integer with white space allowed around it and a sign, as
// QString::toInt reads one; nothing for anything else or out of range.
std::optional<int> readInt(std::string_view text);
// The text in lower case (ASCII, Latin-1, Greek and Cyrillic letters).
std::u32string lowerCase(std::u32string text);
char32_t upperCase(char32_t c);
std::u32string codePoints(std::string_view utf8);

}  // namespace minaris::script
