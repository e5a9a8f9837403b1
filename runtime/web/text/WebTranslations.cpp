#include "runtime/web/text/WebTranslations.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "runtime/text/TextContexts.h"
#include "runtime/text/Utf8Reader.h"
#include "runtime/web/text/CodePage932Table.h"
#include "runtime/web/text/TranslationTable.h"

namespace minaris {

namespace web::catalogue {

std::string_view translate(std::string_view context, std::string_view source, int n)
{
    const Message* begin = messages;
    const Message* end = messages + messageCount;
    const auto before = [](const Message& m, std::pair<std::string_view, std::string_view> key) {
        return std::pair<std::string_view, std::string_view>(m.context, m.source) < key;
    };
    const Message* found = std::lower_bound(begin, end, std::pair(context, source), before);
    if (found == end || context != found->context || source != found->source)
        return {};
    const int form = n >= 0 && n != 1 ? 1 : 0;
    return form < found->formCount ? std::string_view(found->forms[form]) : std::string_view();
}

}  // namespace web::catalogue

namespace web {

namespace {

// The texts are worked on as UTF-16, as Qt's strings hold them, so that
// lengths and characters count as on the desktop.
using Units = std::u16string;

Units unitsFromUtf8(std::string_view utf8) { return utf8::toUtf16(utf8); }
std::string utf8FromUnits(const Units& units) { return utf8::fromUtf16(units); }

Units fromCp932(std::string_view bytes) { return unitsFromUtf8(utf8FromCp932Table(bytes)); }

// What follows keeps the desktop's rules step by step (runtime/qt/text/ShownText.cpp).
constexpr std::size_t longestTranslated = 4096;
constexpr int mostNumbers = 3;

bool isDigit(char16_t c) { return (c >= u'0' && c <= u'9') || (c >= 0xFF10 && c <= 0xFF19); }
char16_t asciiDigit(char16_t c) { return c >= 0xFF10 ? static_cast<char16_t>(u'0' + (c - 0xFF10)) : c; }

// Unicode's white space, as Qt's trimming takes it.
bool isSpace(char16_t c)
{
    return c == 0x20 || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

Units number(long long value)
{
    const std::string digits = std::to_string(value);
    return Units(digits.begin(), digits.end());
}

// A translation as found, empty for none.
std::optional<Units> found(std::string_view context, std::string_view source, int n)
{
    const std::string_view translated = catalogue::translate(context, source, n);
    if (translated.empty())
        return std::nullopt;
    return unitsFromUtf8(translated);
}

std::optional<Units> heldTextTranslation(std::string_view source, int n = -1)
{
    for (const char* context : {mainFormContext, translationContext}) {
        if (std::optional<Units> translated = found(context, source, n))
            return translated;
    }
    return std::nullopt;
}

void replaceAll(Units& text, const Units& marker, const Units& with)
{
    for (std::size_t at = text.find(marker); at != Units::npos; at = text.find(marker, at + with.size()))
        text.replace(at, marker.size(), with);
}

// A number spelt out as the pattern's first, as an int; none when it is not
// one (digits one blank apart, or too large).
std::optional<int> asInt(const Units& digits)
{
    long long value = 0;
    for (char16_t c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        if (value > 0x7FFFFFFF)
            return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<Units> byPattern(const Units& text)
{
    Units pattern;
    std::vector<Units> numbers;
    for (std::size_t i = 0; i < text.size();) {
        if (!isDigit(text[i])) {
            pattern += text[i++];
            continue;
        }
        Units spelt;
        for (;;) {
            while (i < text.size() && isDigit(text[i]))
                spelt += asciiDigit(text[i++]);
            if (i + 1 < text.size() && text[i] == u' ' && isDigit(text[i + 1]))
                spelt += text[i++];
            else
                break;
        }
        numbers.push_back(spelt);
        if (numbers.size() > static_cast<std::size_t>(mostNumbers))
            return std::nullopt;
        pattern += u'%';
        pattern += number(static_cast<long long>(numbers.size()));
    }
    if (numbers.empty())
        return std::nullopt;
    const std::optional<int> first = asInt(numbers.front());
    const std::string source = utf8FromUnits(pattern);
    std::optional<Units> translated = heldTextTranslation(source, first.value_or(-1));
    if (!translated)
        translated = heldTextTranslation(source);
    if (!translated)
        return std::nullopt;
    for (std::size_t k = numbers.size(); k >= 1; --k)
        replaceAll(*translated, u"%" + number(static_cast<long long>(k)), numbers[k - 1]);
    return translated;
}

Units markedTranslation(const TranslatableText& text, std::optional<int> count)
{
    std::optional<Units> translated = found(text.context, text.source, count.value_or(-1));
    if (!translated && count)
        translated = found(text.context, text.source, -1);
    return translated ? *translated : unitsFromUtf8(text.source);
}

Units filledIn(const Units& pattern, std::optional<int> count, const std::vector<Units>& arguments)
{
    Units result;
    result.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char16_t c = pattern[i];
        if (c == u'%' && i + 1 < pattern.size()) {
            const char16_t next = pattern[i + 1];
            if (next == u'n' && count) {
                result += number(*count);
                ++i;
                continue;
            }
            const int index = static_cast<int>(next) - u'1';
            if (index >= 0 && index < 9 && static_cast<std::size_t>(index) < arguments.size()) {
                result += arguments[static_cast<std::size_t>(index)];
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}

Units translatedComposed(const ComposedText& text)
{
    if (text.isLiteral())
        return fromCp932(text.literal);
    std::vector<Units> arguments;
    for (const ComposedText& argument : text.arguments)
        arguments.push_back(translatedComposed(argument));
    return filledIn(markedTranslation(text.pattern, text.count), text.count, arguments);
}

std::optional<Units> translatedWhole(const Units& text)
{
    if (std::optional<Units> translated = heldTextTranslation(utf8FromUnits(text)))
        return translated;
    return byPattern(text);
}

Units shownHeldText(const Units& text)
{
    if (text.size() > longestTranslated || std::all_of(text.begin(), text.end(), isSpace))
        return text;
    if (std::optional<Units> whole = translatedWhole(text))
        return *whole;
    const char16_t listComma = u'、';
    if (text.find(listComma) == Units::npos)
        return text;
    std::vector<Units> parts;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(listComma, start);
        parts.push_back(text.substr(start, comma == Units::npos ? Units::npos : comma - start));
        if (comma == Units::npos)
            break;
        start = comma + 1;
    }
    bool translatedAny = false;
    for (Units& part : parts) {
        if (std::optional<Units> translated = translatedWhole(part)) {
            part = *translated;
            translatedAny = true;
        }
    }
    if (!translatedAny)
        return text;
    Units joined;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (k > 0)
            joined += u", ";
        joined += parts[k];
    }
    return joined;
}

}  // namespace

std::string WebTranslations::shown(const Text& text) const
{
    if (!english_ || text.size() > longestTranslated)
        return utf8FromCp932Table(text);
    return utf8FromUnits(shownHeldText(fromCp932(text)));
}

std::string WebTranslations::shown(const ComposedText& text) const
{
    if (!english_)
        return utf8FromCp932Table(japaneseText(text));
    return utf8FromUnits(translatedComposed(text));
}

std::string WebTranslations::shown(const TranslatableText& text) const
{
    if (!english_)
        return utf8FromUnits(filledIn(unitsFromUtf8(text.source), std::nullopt, {}));
    return utf8FromUnits(filledIn(markedTranslation(text, std::nullopt), std::nullopt, {}));
}

bool WebTranslations::useLanguage(std::string_view code)
{
    if (code == "ja") {
        english_ = false;
        return true;
    }
    if (code != catalogue::language)
        return false;
    english_ = true;
    return true;
}

WebTranslations& webTranslations()
{
    static WebTranslations translations;
    return translations;
}

}  // namespace web

}  // namespace minaris
