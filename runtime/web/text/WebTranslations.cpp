/*
 * Shows texts in Japanese or in the built-in catalogue's language, as one flag on a shared object
 * chooses. Japanese is decoded straight from the code page table; otherwise the catalogue looks
 * the text up, with the same table handed to it as its decoder.
 */
#include "runtime/web/text/WebTranslations.h"

#include "runtime/text/Catalogue.h"
#include "runtime/web/text/CodePage932Table.h"

namespace minaris::web {

namespace {

std::string utf8FromTable(std::string_view bytes) { return utf8FromCp932Table(bytes); }

}  // namespace

std::string WebTranslations::shown(const Text& text) const
{
    if (!english_)
        return utf8FromCp932Table(text);
    return builtInCatalogue().shownHeldText(text, utf8FromTable);
}

std::string WebTranslations::shown(const ComposedText& text) const
{
    if (!english_)
        return utf8FromCp932Table(japaneseText(text));
    return builtInCatalogue().shownComposed(text, utf8FromTable);
}

std::string WebTranslations::shown(const TranslatableText& text) const
{
    if (!english_)
        return text.source;
    return builtInCatalogue().shownMarked(text);
}

bool WebTranslations::useLanguage(std::string_view code)
{
    if (code == "ja") {
        english_ = false;
        return true;
    }
    // A code that is neither Japanese nor the catalogue's is refused, and the language in use
    // stays.
    if (code != builtInCatalogue().language())
        return false;
    english_ = true;
    return true;
}

WebTranslations& webTranslations()
{
    static WebTranslations translations;
    return translations;
}

}  // namespace minaris::web
