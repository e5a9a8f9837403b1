#pragma once
// The program's texts as the player sees them on Windows, in the language
// asked for, through the catalogue built into the program
// (runtime/text/Catalogue.h, the desktop's rules). Japanese, the texts' own
// language, translates nothing.
#include <string>
#include <string_view>

#include "runtime/platform/Translations.h"

namespace minaris::win32 {

// The core's Translations; usable before any window is made.
Translations& win32Translations();
std::string_view languageInUse();

// What the player sees for a text in code page 932 that a control holds.
std::string shownText(const Text& text);
// For a marked text of that context handed on as its bytes.
std::string shownText(const char* context, const Text& text);
std::string shownText(const TranslatableText& text);

}  // namespace minaris::win32
