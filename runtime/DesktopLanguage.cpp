#include "runtime/DesktopLanguage.h"

#include <array>

namespace minaris {

namespace {

constexpr std::string_view japanese = "ja";
constexpr std::string_view english = "en";

// The language part of a locale name: "ja" of "ja_JP.UTF-8", "C" of
// "C.UTF-8", "sr" of "sr_RS@latin".
std::string_view languagePart(std::string_view locale)
{
    return locale.substr(0, locale.find_first_of("_.@"));
}

bool isPlainLocale(std::string_view locale)
{
    const std::string_view language = languagePart(locale);
    return language == "C" || language == "POSIX";
}

// The translation for a language, or empty when there is none.
std::string_view translationOf(std::string_view locale)
{
    const std::string_view language = languagePart(locale);
    if (language == japanese || isPlainLocale(locale))
        return japanese;
    if (language == english)
        return english;
    return {};
}

}  // namespace

std::string_view languageFromEnvironment(const std::function<const char*(const char*)>& lookup)
{
    auto valueOf = [&lookup](const char* name) -> std::string_view {
        const char* value = lookup(name);
        return value ? std::string_view(value) : std::string_view();
    };

    std::string_view locale;
    for (const char* name : std::array{"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = valueOf(name);
        if (!locale.empty())
            break;
    }
    // An unset locale is the C locale.
    const bool plain = locale.empty() || isPlainLocale(locale);

    std::string_view list = plain ? std::string_view() : valueOf("LANGUAGE");
    if (!list.empty()) {
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            const std::string_view entry = list.substr(0, colon);
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
            const std::string_view translation = translationOf(entry);
            // "C" in the list is no language to choose.
            if (!translation.empty() && !isPlainLocale(entry))
                return translation;
        }
        return english;
    }
    if (plain)
        return japanese;
    const std::string_view translation = translationOf(locale);
    return translation.empty() ? english : translation;
}

}  // namespace minaris
