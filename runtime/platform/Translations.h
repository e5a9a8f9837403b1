#pragma once
// The program's texts as the player reads them, in the language asked for:
// the platform keeps the catalogues (Qt Linguist's on Qt).
#include <string>
#include <string_view>

#include "runtime/text/ComposedText.h"
#include "runtime/text/Text.h"
#include "runtime/text/TranslatableText.h"

namespace minaris {

class Translations {
public:
    virtual ~Translations() = default;
    // A text of the program (code page 932) as shown, in UTF-8.
    virtual std::string shown(const Text& text) const = 0;
    // A composed text, its pattern and its composed arguments translated.
    virtual std::string shown(const ComposedText& text) const = 0;
    // A marked text, by its context and source.
    virtual std::string shown(const TranslatableText& text) const = 0;

    // Puts the language of that code in use ("ja", the texts' own, or "en");
    // false, with nothing changed, for one that the platform has no
    // catalogue of.
    virtual bool useLanguage(std::string_view code) = 0;
};

}  // namespace minaris
