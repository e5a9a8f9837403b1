#include "runtime/text/Catalogue.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "runtime/text/TextContexts.h"
#include "runtime/text/Utf8Reader.h"

namespace minaris {

namespace {

// The texts are worked on as UTF-16, as Qt's strings hold them, so that
// lengths and characters count as on the desktop.
using Units = std::u16string;

// Longer texts are the game's data (a long answer, a board's history), never
// a message of the catalogue, and are shown as they are.
constexpr std::size_t longestTranslated = 4096;
// A text with more numbers than this is a row of digits, not a message.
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

void replaceAll(Units& text, const Units& marker, const Units& with)
{
    for (std::size_t at = text.find(marker); at != Units::npos; at = text.find(marker, at + with.size()))
        text.replace(at, marker.size(), with);
}

// A number spelt out as the pattern's first, as an int, as QString::toInt
// reads it; none when it is not one (digits one blank apart, or too large).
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

// The pattern with %n and %1 to %9 filled in, in one pass, so that what an
// argument brings is never read as a marker.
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

// The rules over one catalogue, step by step as the desktop's.
class Rules {
public:
    explicit Rules(const Catalogue& catalogue) : catalogue_(catalogue) {}

    Units markedTranslation(const TranslatableText& text, std::optional<int> count) const
    {
        std::optional<Units> translated = found(text.context, text.source, count.value_or(-1));
        if (!translated && count)
            translated = found(text.context, text.source, -1);
        return translated ? *translated : utf8::toUtf16(text.source);
    }

    Units translatedComposed(const ComposedText& text, Catalogue::Utf8FromBytes utf8FromBytes) const
    {
        if (text.isLiteral())
            return utf8::toUtf16(utf8FromBytes(text.literal));
        std::vector<Units> arguments;
        for (const ComposedText& argument : text.arguments)
            arguments.push_back(translatedComposed(argument, utf8FromBytes));
        return filledIn(markedTranslation(text.pattern, text.count), text.count, arguments);
    }

    Units shownHeldText(const Units& text) const
    {
        if (text.size() > longestTranslated || std::all_of(text.begin(), text.end(), isSpace))
            return text;
        if (std::optional<Units> whole = translatedWhole(text))
            return *whole;
        // News put together from parts, as a list is written in Japanese:
        // each part on its own, joined as an English list is.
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

private:
    std::optional<Units> found(std::string_view context, std::string_view source, int n) const
    {
        const std::optional<std::string_view> translated = catalogue_.translate(context, source, n);
        if (!translated)
            return std::nullopt;
        return utf8::toUtf16(*translated);
    }

    // The translation of a text that a control holds, looked up in the
    // contexts such a text comes from.
    std::optional<Units> heldTextTranslation(std::string_view source, int n = -1) const
    {
        for (const char* context : {mainFormContext, translationContext}) {
            if (std::optional<Units> translated = found(context, source, n))
                return translated;
        }
        return std::nullopt;
    }

    // The message whose pattern the text follows, its numbers put in.
    std::optional<Units> byPattern(const Units& text) const
    {
        Units pattern;
        std::vector<Units> numbers;
        for (std::size_t i = 0; i < text.size();) {
            if (!isDigit(text[i])) {
                pattern += text[i++];
                continue;
            }
            // Digits one blank apart are one number: a board or an order
            // spelt out digit by digit ("2 1 8 9 5 4 3 6 7").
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
        // The first number chooses the plural form when it reads as one.
        const std::optional<int> first = asInt(numbers.front());
        const std::string source = utf8::fromUtf16(pattern);
        std::optional<Units> translated = heldTextTranslation(source, first.value_or(-1));
        if (!translated)
            translated = heldTextTranslation(source);
        if (!translated)
            return std::nullopt;
        // Put back by hand: a translation may leave a number out.
        for (std::size_t k = numbers.size(); k >= 1; --k)
            replaceAll(*translated, u"%" + number(static_cast<long long>(k)), numbers[k - 1]);
        return translated;
    }

    std::optional<Units> translatedWhole(const Units& text) const
    {
        if (std::optional<Units> translated = heldTextTranslation(utf8::fromUtf16(text)))
            return translated;
        return byPattern(text);
    }

    const Catalogue& catalogue_;
};

}  // namespace

std::optional<std::string_view> Catalogue::translate(std::string_view context, std::string_view source, int n) const
{
    using Key = std::pair<std::string_view, std::string_view>;
    const auto before = [](const CatalogueMessage& m, const Key& key) { return Key(m.context, m.source) < key; };
    const auto found = std::lower_bound(messages_.begin(), messages_.end(), Key(context, source), before);
    if (found == messages_.end() || context != found->context || source != found->source)
        return std::nullopt;
    const char* form = found->forms[n >= 0 && n != 1 ? 1 : 0];
    if (!form)
        return std::nullopt;
    return std::string_view(form);
}

std::string Catalogue::shownHeldText(const Text& text, Utf8FromBytes utf8FromBytes) const
{
    const std::string utf8 = utf8FromBytes(text);
    if (text.size() > longestTranslated)
        return utf8;
    return utf8::fromUtf16(Rules(*this).shownHeldText(utf8::toUtf16(utf8)));
}

std::string Catalogue::shownComposed(const ComposedText& text, Utf8FromBytes utf8FromBytes) const
{
    return utf8::fromUtf16(Rules(*this).translatedComposed(text, utf8FromBytes));
}

std::string Catalogue::shownMarked(const TranslatableText& text) const
{
    return utf8::fromUtf16(filledIn(Rules(*this).markedTranslation(text, std::nullopt), std::nullopt, {}));
}

}  // namespace minaris
