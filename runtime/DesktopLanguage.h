#pragma once
// The language a program takes from the desktop when its command line names
// none, as other programs do: LANGUAGE, then LC_ALL, LC_MESSAGES and LANG,
// the first one set (an empty variable counts as unset). Japanese for "ja"
// and for the C and POSIX locales, English for "en" and for any language
// there is no translation of. LANGUAGE is a colon list whose first entry the
// runtime has a translation of wins, English when it has none of them; like
// the C library, LANGUAGE is not looked at when the locale is C or POSIX.
#include <functional>
#include <string_view>

namespace minaris {

// `lookup` reads a variable of the environment, null when it is not set:
// std::getenv, or a table in a test. Returns "ja" or "en".
std::string_view languageFromEnvironment(const std::function<const char*(const char*)>& lookup);

}  // namespace minaris
