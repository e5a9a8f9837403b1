#pragma once
// The program's texts as the player sees them, in the language asked for on
// the command line. The program keeps working in its own texts (code page 932,
// Japanese): what it writes into a control and reads back stays exactly its
// own, and only what the widgets show, the menus and the message boxes, goes
// through the translation. Japanese, the language the texts are written in,
// translates nothing.
//
// The translations are Qt Linguist catalogues built into the program, one
// context holding them all, with the Japanese texts as written as their
// source texts. A text that the program puts together from fixed words and
// numbers (" 6   正解です") is found by its pattern, each number written
// %1, %2, ... in order (" %1   正解です"); digits one blank apart are one
// number (a board spelt out), and the first number chooses the plural form
// where the catalogue has one. A text of parts joined by the Japanese list
// comma (、) that has no translation whole is translated part by part.
#include <QString>
#include <optional>
#include <string_view>

#include "runtime/text/Text.h"

namespace minaris {

// The languages that --language takes: "ja", the default, and "en". False,
// with nothing changed, for any other or when its catalogue cannot be read.
bool useLanguage(std::string_view code);
// The language in use, as its code.
std::string_view languageInUse();

// What the player sees for a text of the program.
QString shownText(const QString& text);
// The same for a text in code page 932.
QString shownText(const Text& text);
// What the player sees in place of a text in code page 932, when it is not
// the text itself: nothing for Japanese, for long texts, and for texts that
// the catalogue does not have.
std::optional<QString> translation(const Text& text);

// The context of the catalogues' messages.
inline constexpr const char* translationContext = "Minaris";

}  // namespace minaris
