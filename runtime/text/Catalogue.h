#pragma once
// A translations' catalogue for a platform without Qt, and the rules by which
// the desktop's translator and its shown-text rules (runtime/qt/text/
// ShownText.h) find a text's translation in it: a marked text by its context
// and source, a composed text pattern by pattern, and a text that a control
// holds whole, then by its pattern of numbers, then part by part of a
// Japanese list. The table is written at build time from the Qt Linguist
// source (tools/make_catalogue.py over translations/*.ts).
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/text/ComposedText.h"
#include "runtime/text/Text.h"
#include "runtime/text/TranslatableText.h"

namespace minaris {

struct CatalogueMessage {
    const char* context;
    const char* source;  // UTF-8, Japanese
    // The translation, or its singular and plural forms; nullptr for a form
    // that the catalogue leaves empty or does not have.
    const char* forms[2];
};

class Catalogue {
public:
    // The messages sorted by context and then source, as bytes, each key
    // once: as the generator writes them.
    Catalogue(const char* language, std::span<const CatalogueMessage> messages)
        : language_(language), messages_(messages)
    {
    }

    // The code of the language the catalogue translates into ("en").
    std::string_view language() const { return language_; }

    // The translation of a message as Qt's translator gives it: with a count
    // (n >= 0), the plural form that English chooses for it (the first for
    // one, the second for any other), which a message without plural forms
    // lacks for any count but one; nothing when the catalogue lacks it.
    std::optional<std::string_view> translate(std::string_view context, std::string_view source, int n = -1) const;

    // How a platform turns code page 932 bytes into UTF-8.
    using Utf8FromBytes = std::string (*)(std::string_view bytes);

    // A text that a control holds, translated as the desktop translates it;
    // as it is where nothing translates it.
    std::string shownHeldText(const Text& text, Utf8FromBytes utf8FromBytes) const;
    // A composed text, its pattern and its composed arguments translated,
    // then filled in.
    std::string shownComposed(const ComposedText& text, Utf8FromBytes utf8FromBytes) const;
    // A marked text, translated; its Japanese where the catalogue lacks it.
    std::string shownMarked(const TranslatableText& text) const;

private:
    const char* language_;
    std::span<const CatalogueMessage> messages_;
};

// The catalogue that the program is built with, usable while constants are
// initialised; defined by the generated table.
const Catalogue& builtInCatalogue();

}  // namespace minaris
