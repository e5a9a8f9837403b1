#pragma once
// The program's texts as the player sees them, in the language asked for on
// the command line. The program keeps working in its own texts (code page 932,
// Japanese): what it writes into a control and reads back stays exactly its
// own, and only what the widgets show, the menus and the message boxes, goes
// through the translation. Japanese, the language the texts are written in,
// translates nothing.
//
// The translations are Qt Linguist catalogues built into the program
// (translations/, made by the minaris_lupdate target), whose messages are the
// texts marked where they are written (MINARIS_TR, MINARIS_TR_N), each by its
// context and its Japanese source.
//
// A marked text is translated by its context and source. A composed text is
// translated as it was made: its pattern through the catalogue, its count
// choosing the plural form, then %n and %1, %2, ... filled in, an argument
// that is itself composed translated in turn and one shown as it is (digits, a
// board) left alone.
//
// A text that comes as plain bytes is what a control holds: a caption from the
// form record, what the game's module wrote into a label (" 6   正解です"), a
// spoken name, a menu command's name; so is a message or news that the game
// hands over as a Text rather than composed. It has lost how it was made, so
// it is looked up whole, first in
// the main form's context and then in the game's, and failing that by its
// pattern: each number written %1, %2, ... in order (" %1   正解です"), digits
// one blank apart being one number (a board spelt out), the first number
// choosing the plural form where the catalogue has one. A text of parts joined
// by the Japanese list comma (、) that has no translation whole is translated
// part by part.
#include <QString>
#include <optional>
#include <string_view>

#include "runtime/platform/Translations.h"
#include "runtime/text/ComposedText.h"
#include "runtime/text/Text.h"
#include "runtime/text/TextContexts.h"
#include "runtime/text/TranslatableText.h"

namespace minaris {

// The languages that --language takes: "ja", the default, and "en". False,
// with nothing changed, for any other or when its catalogue cannot be read.
bool useLanguage(std::string_view code);
// The language in use, as its code.
std::string_view languageInUse();

// What the player sees for a marked text; the count chooses among plural
// forms and is put in for %n.
QString shownText(const TranslatableText& text, std::optional<int> count = std::nullopt);
// What the player sees for a composed text.
QString shownText(const ComposedText& text);

// What the player sees for a marked text of that context that was handed on
// as its bytes (code page 932), such as a form record's failure message.
QString shownText(const char* context, const Text& text);

// What the player sees for a text that a control holds.
QString shownText(const QString& text);
// The same for a text in code page 932.
QString shownText(const Text& text);
// What the player sees in place of a text in code page 932, when it is not
// the text itself: nothing for Japanese, for long texts, and for texts that
// the catalogue does not have.
std::optional<QString> translation(const Text& text);

// The same, as the core asks for them; usable before the application is made.
Translations& qtTranslations();

}  // namespace minaris
