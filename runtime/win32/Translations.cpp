/*
 * Picks between the original text and its translation by one flag, which useLanguage sets and the
 * lookups here read at each call, so a change applies from the next text on. The Win32Translations
 * object holds no state itself: two of its overloads forward to the free shownText functions, and
 * both routes agree. Results are UTF-8.
 */
#include "runtime/win32/Translations.h"

#include "runtime/text/Catalogue.h"
#include "runtime/text/Cp932.h"

namespace minaris::win32 {

namespace {

bool englishInUse = false;

std::string utf8FromBytes(std::string_view bytes) { return utf8FromCp932(bytes); }

class Win32Translations final : public Translations {
public:
    std::string shown(const Text& text) const override { return shownText(text); }
    std::string shown(const ComposedText& text) const override
    {
        if (!englishInUse)
            return utf8FromCp932(japaneseText(text));
        return builtInCatalogue().shownComposed(text, utf8FromBytes);
    }
    std::string shown(const TranslatableText& text) const override { return shownText(text); }
    bool useLanguage(std::string_view code) override
    {
        // An unknown code leaves the language in use as it was.
        if (code != "ja" && code != builtInCatalogue().language())
            return false;
        englishInUse = code != "ja";
        return true;
    }
};

}  // namespace

Translations& win32Translations()
{
    static Win32Translations translations;
    return translations;
}

std::string_view languageInUse() { return englishInUse ? builtInCatalogue().language() : "ja"; }

std::string shownText(const Text& text)
{
    if (!englishInUse)
        return utf8FromCp932(text);
    return builtInCatalogue().shownHeldText(text, utf8FromBytes);
}

std::string shownText(const TranslatableText& text)
{
    // Without a count or arguments nothing is filled in: the text as marked.
    if (!englishInUse)
        return text.source;
    return builtInCatalogue().shownMarked(text);
}

std::string shownText(const char* context, const Text& text)
{
    if (!englishInUse)
        return utf8FromCp932(text);
    // The marked lookup is given UTF-8, so the bytes are converted first. TranslatableText is
    // handed a pointer into source, which must live until the call returns.
    const std::string source = utf8FromCp932(text);
    return shownText(TranslatableText{context, source.c_str()});
}

}  // namespace minaris::win32
