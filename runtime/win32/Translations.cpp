#include "runtime/win32/Translations.h"

#include <climits>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/text/Cp932.h"
#include "runtime/text/TextContexts.h"
#include "runtime/win32/Catalogue.h"
#include "runtime/win32/WideText.h"

namespace minaris::win32 {

namespace {

bool englishInUse = false;

// Longer texts are the game's data (a long answer, a board's history), never
// a message of the catalogue, and are shown as they are.
constexpr std::size_t longestTranslated = 4096;
// A text with more numbers than this is a row of digits, not a message.
constexpr int mostNumbers = 3;

std::string key(std::string_view context, std::string_view source)
{
    std::string joined(context);
    joined += '\x04';
    joined += source;
    return joined;
}

const std::unordered_map<std::string, const CatalogueMessage*>& index()
{
    static const auto messages = [] {
        std::unordered_map<std::string, const CatalogueMessage*> found;
        for (const CatalogueMessage& message : englishCatalogue())
            found.emplace(key(message.context, message.source), &message);
        return found;
    }();
    return messages;
}

bool isDigit(wchar_t c) { return (c >= L'0' && c <= L'9') || (c >= 0xFF10 && c <= 0xFF19); }
wchar_t asciiDigit(wchar_t c) { return c >= 0xFF10 ? wchar_t(L'0' + (c - 0xFF10)) : c; }
bool isBlank(wchar_t c)
{
    return c == L' ' || (c >= L'\t' && c <= L'\r') || c == 0x85 || c == 0xA0 || c == 0x3000 || c == 0x1680 ||
        (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F;
}

std::wstring wide(const char* utf8) { return wideFromUtf8(utf8 ? utf8 : ""); }

void replaceAll(std::wstring& text, std::wstring_view from, std::wstring_view to)
{
    for (std::size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The translation of a text that a control holds, looked up in the contexts
// such a text comes from; nothing when neither has it.
std::optional<std::wstring> heldTextTranslation(const std::string& source, int n = -1)
{
    for (const char* context : {mainFormContext, translationContext}) {
        if (const char* translated = translate(context, source, n))
            return wide(translated);
    }
    return std::nullopt;
}

// The message whose pattern the text follows, its numbers put in.
std::optional<std::wstring> byPattern(const std::wstring& text)
{
    std::wstring pattern;
    std::vector<std::wstring> numbers;
    for (std::size_t i = 0; i < text.size();) {
        if (!isDigit(text[i])) {
            pattern += text[i++];
            continue;
        }
        // Digits one blank apart are one number: a board or an order spelt
        // out digit by digit ("2 1 8 9 5 4 3 6 7").
        std::wstring number;
        for (;;) {
            while (i < text.size() && isDigit(text[i]))
                number += asciiDigit(text[i++]);
            if (i + 1 < text.size() && text[i] == L' ' && isDigit(text[i + 1]))
                number += text[i++];
            else
                break;
        }
        numbers.push_back(number);
        if (int(numbers.size()) > mostNumbers)
            return std::nullopt;
        pattern += L'%' + std::to_wstring(numbers.size());
    }
    if (numbers.empty())
        return std::nullopt;
    // The first number chooses the plural form when it reads as one, as
    // QString::toInt reads it (no blanks within).
    int first = -1;
    if (numbers.front().find(L' ') == std::wstring::npos && numbers.front().size() <= 18) {
        const long long value = std::stoll(numbers.front());
        if (value <= INT_MAX)
            first = int(value);
    }
    const std::string source = utf8FromWide(pattern);
    std::optional<std::wstring> translated = heldTextTranslation(source, first);
    if (!translated)
        translated = heldTextTranslation(source);
    if (!translated)
        return std::nullopt;
    // Put back by hand: a translation may leave a number out.
    for (std::size_t k = numbers.size(); k >= 1; --k)
        replaceAll(*translated, L'%' + std::to_wstring(k), numbers[k - 1]);
    return translated;
}

// A marked text's translation, or its Japanese when the catalogue lacks it.
std::wstring markedTranslation(const TranslatableText& text, std::optional<int> count)
{
    const char* translated = translate(text.context, text.source, count.value_or(-1));
    if (!translated && count)
        translated = translate(text.context, text.source);
    return wide(translated ? translated : text.source);
}

// The pattern with %n and %1 to %9 filled in, in one pass, so that what an
// argument brings is never read as a marker.
std::wstring filledIn(const std::wstring& pattern, std::optional<int> count, const std::vector<std::wstring>& arguments)
{
    std::wstring result;
    result.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const wchar_t c = pattern[i];
        if (c == L'%' && i + 1 < pattern.size()) {
            const wchar_t next = pattern[i + 1];
            if (next == L'n' && count) {
                result += std::to_wstring(*count);
                ++i;
                continue;
            }
            const int argument = next - L'1';
            if (argument >= 0 && argument < 9 && argument < int(arguments.size())) {
                result += arguments[std::size_t(argument)];
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}

std::wstring translatedComposed(const ComposedText& text)
{
    if (text.isLiteral())
        return wideFromUtf8(utf8FromCp932(text.literal));
    std::vector<std::wstring> arguments;
    for (const ComposedText& argument : text.arguments)
        arguments.push_back(translatedComposed(argument));
    return filledIn(markedTranslation(text.pattern, text.count), text.count, arguments);
}

std::optional<std::wstring> translatedWhole(const std::wstring& text)
{
    if (std::optional<std::wstring> whole = heldTextTranslation(utf8FromWide(text)))
        return whole;
    return byPattern(text);
}

bool blankOnly(const std::wstring& text)
{
    for (wchar_t c : text) {
        if (!isBlank(c))
            return false;
    }
    return true;
}

std::wstring shownHeldText(const std::wstring& text)
{
    if (!englishInUse || text.size() > longestTranslated || blankOnly(text))
        return text;
    if (std::optional<std::wstring> whole = translatedWhole(text))
        return *whole;
    // News put together from parts, as a list is written in Japanese: each
    // part on its own, joined as an English list is.
    constexpr wchar_t listComma = 0x3001;
    if (text.find(listComma) == std::wstring::npos)
        return text;
    std::vector<std::wstring> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(listComma, start);
        parts.push_back(text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
        if (end == std::wstring::npos)
            break;
        start = end + 1;
    }
    bool translatedAny = false;
    for (std::wstring& part : parts) {
        if (std::optional<std::wstring> translated = translatedWhole(part)) {
            part = *translated;
            translatedAny = true;
        }
    }
    if (!translatedAny)
        return text;
    std::wstring joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i)
            joined += L", ";
        joined += parts[i];
    }
    return joined;
}

class Win32Translations final : public Translations {
public:
    std::string shown(const Text& text) const override { return shownText(text); }
    std::string shown(const ComposedText& text) const override
    {
        if (!englishInUse)
            return utf8FromCp932(japaneseText(text));
        return utf8FromWide(translatedComposed(text));
    }
    std::string shown(const TranslatableText& text) const override { return shownText(text); }
    bool useLanguage(std::string_view code) override
    {
        if (code != "ja" && code != "en")
            return false;
        englishInUse = code == "en";
        return true;
    }
};

}  // namespace

const char* translate(std::string_view context, std::string_view source, int n)
{
    const auto& messages = index();
    const auto found = messages.find(key(context, source));
    if (found == messages.end())
        return nullptr;
    // English has two forms: one, and any other count.
    const bool second = n >= 0 && n != 1;
    const CatalogueMessage& message = *found->second;
    return second ? message.plural : message.singular;
}

Translations& win32Translations()
{
    static Win32Translations translations;
    return translations;
}

std::string_view languageInUse() { return englishInUse ? "en" : "ja"; }

std::string shownText(const Text& text)
{
    if (!englishInUse || text.size() > longestTranslated)
        return utf8FromCp932(text);
    return utf8FromWide(shownHeldText(wideFromUtf8(utf8FromCp932(text))));
}

std::string shownText(const TranslatableText& text)
{
    // Without a count or arguments nothing is filled in: the text as marked.
    if (!englishInUse)
        return text.source;
    return utf8FromWide(filledIn(markedTranslation(text, std::nullopt), std::nullopt, {}));
}

std::string shownText(const char* context, const Text& text)
{
    if (!englishInUse)
        return utf8FromCp932(text);
    const std::string source = utf8FromCp932(text);
    return shownText(TranslatableText{context, source.c_str()});
}

}  // namespace minaris::win32
