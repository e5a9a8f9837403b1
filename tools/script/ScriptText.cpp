#include "tools/script/ScriptText.h"

#include "tools/script/Json.h"

namespace minaris::script {

namespace {

// The length of the UTF-8 sequence that this lead byte begins (1 for a
// stray byte, which reading takes as one character).
std::size_t sequenceLength(unsigned char lead)
{
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    return 1;
}

}  // namespace

bool isSpace(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::u32string codePoints(std::string_view utf8)
{
    const std::string sound = soundUtf8(utf8);
    std::u32string points;
    for (std::size_t at = 0; at < sound.size();) {
        const auto lead = static_cast<unsigned char>(sound[at]);
        const std::size_t length = sequenceLength(lead);
        char32_t c = length == 1 ? lead : char32_t(lead & (0x7F >> length));
        for (std::size_t i = 1; i < length; ++i)
            c = (c << 6) | (static_cast<unsigned char>(sound[at + i]) & 0x3F);
        points += c;
        at += length;
    }
    return points;
}

std::string_view trimmed(std::string_view utf8)
{
    // The text is taken apart into characters at both ends only: white space
    // is never more than three bytes long, and never a stray byte.
    std::size_t start = 0;
    while (start < utf8.size()) {
        const std::size_t length = std::min(sequenceLength(static_cast<unsigned char>(utf8[start])), utf8.size() - start);
        const std::u32string c = codePoints(utf8.substr(start, length));
        if (c.size() != 1 || !isSpace(c[0]))
            break;
        start += length;
    }
    std::size_t end = utf8.size();
    while (end > start) {
        std::size_t begin = end - 1;
        while (begin > start && (static_cast<unsigned char>(utf8[begin]) & 0xC0) == 0x80 && end - begin < 4)
            --begin;
        const std::u32string c = codePoints(utf8.substr(begin, end - begin));
        if (c.size() != 1 || !isSpace(c[0]))
            break;
        end = begin;
    }
    return utf8.substr(start, end - start);
}

std::vector<std::string_view> words(std::string_view utf8)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= utf8.size()) {
        std::size_t blank = utf8.find(' ', start);
        if (blank == std::string_view::npos)
            blank = utf8.size();
        if (blank > start)
            parts.push_back(utf8.substr(start, blank - start));
        start = blank + 1;
    }
    return parts;
}

std::optional<int> readInt(std::string_view text)
{
    const auto ascii = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && ascii(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && ascii(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > 2147483648LL)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > 2147483647LL)
        return std::nullopt;
    return int(value);
}

char32_t upperCase(char32_t c)
{
    if (c >= 'a' && c <= 'z')
        return c - 0x20;
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x3B1 && c <= 0x3CB && c != 0x3C2) ||
        (c >= 0x430 && c <= 0x44F))
        return c - 0x20;
    if (c == 0xFF)
        return 0x178;
    if (c == 0xB5)
        return 0x39C;
    if (c == 0x3C2)
        return 0x3A3;
    if (c >= 0x450 && c <= 0x45F)
        return c - 0x50;
    return c;
}

std::u32string lowerCase(std::u32string text)
{
    for (char32_t& c : text) {
        if (c >= 'A' && c <= 'Z')
            c += 0x20;
        else if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB && c != 0x3A2) ||
                 (c >= 0x410 && c <= 0x42F))
            c += 0x20;
        else if (c == 0x178)
            c = 0xFF;
        else if (c >= 0x400 && c <= 0x40F)
            c += 0x50;
    }
    return text;
}

}  // namespace minaris::script
