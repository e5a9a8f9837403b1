/*
 * Turns JsonValue trees into compact JSON text, appended to one string that is passed down through
 * the recursion. appendJson visits a value's variant and hands strings and doubles to their own
 * writers, which can also be called directly. Members are put in order when they are inserted, so
 * writing an object is a plain walk. Text beyond ASCII is read through decodeAt in the escaping,
 * repairing and comparing code alike, so these agree on what a broken byte is.
 */
#include "tools/script/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "runtime/text/Utf8Reader.h"

namespace minaris::script {

namespace {

constexpr char32_t replacement = 0xFFFD;

// The character that begins at `at`, and its length in bytes; a byte that
// begins no sound sequence is one U+FFFD of one byte, as QString reads it.
std::pair<char32_t, std::size_t> decodeAt(std::string_view text, std::size_t at)
{
    const utf8::CodePoint c = utf8::read(text, at);
    // Callers tell a broken byte from a U+FFFD that really stands in the text by the length: the
    // broken byte gives 1, the real character takes three bytes.
    return {c.value == utf8::malformed ? replacement : c.value, c.length};
}

// Takes 0 to 15 only; the letters are lower case, so 10 gives 'a'.
char hexDigit(unsigned value) { return char(value < 10 ? '0' + value : 'a' + value - 10); }

// The shortest digits that read back as the value (positive and finite), and
// the power of ten of the first of them.
void shortestDigits(double value, std::string& digits, int& exponent)
{
    char buffer[64];
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    // The scientific form has one digit before the point, so its exponent is the power of ten of
    // the first digit. to_chars writes no terminating null, hence the length taken from
    // written.ptr.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, std::size_t(written.ptr - buffer));
#else
    // The fewest digits that read back, each count rounded correctly.
    std::string_view text;
    // The precision counts the digits after the point, so 17 means 18 digits, enough for a double
    // to read back. 0.1 stops at once with "1e-01".
    for (int precision = 0; precision <= 17; ++precision) {
        const int length = std::snprintf(buffer, sizeof buffer, "%.*e", precision, value);
        text = std::string_view(buffer, std::size_t(length));
        if (std::strtod(buffer, nullptr) == value)
            break;
    }
#endif
    const std::size_t e = text.find('e');
    digits.clear();
    for (char c : text.substr(0, e)) {
        if (c != '.')
            digits += c;
    }
    // One digit has to stay, since the caller takes the first digit on its own.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    // atoi takes the sign and leading zeros, so "1.5e-07" leaves the digits "15" and the exponent
    // -7.
    exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
}

}  // namespace

JsonObject::JsonObject(std::initializer_list<std::pair<std::string, JsonValue>> members)
{
    // Going through insert sorts the members and lets a later value replace an earlier one of the
    // same key.
    for (const auto& member : members)
        insert(member.first, member.second);
}

void JsonObject::insert(std::string key, JsonValue value)
{
    // The binary search relies on members_ being sorted by lessInUtf16 already; inserting at the
    // place found keeps it so.
    const auto at = std::lower_bound(members_.begin(), members_.end(), key,
                                     [](const auto& member, const std::string& k) { return lessInUtf16(member.first, k); });
    if (at != members_.end() && at->first == key)
        at->second = std::move(value);
    else
        members_.insert(at, {std::move(key), std::move(value)});
}

std::string soundUtf8(std::string_view utf8)
{
    std::string sound;
    // Only a first guess: a broken byte grows to the three bytes of U+FFFD, so the result can be
    // longer than the input.
    sound.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const auto [c, length] = decodeAt(utf8, at);
        if (c == replacement && length == 1)
            utf8::append(sound, c);
        else
            sound.append(utf8.substr(at, length));
        at += length;
    }
    return sound;
}

bool lessInUtf16(std::string_view a, std::string_view b)
{
    // Code points order as UTF-16 code units do, but for those beyond the
    // basic plane (surrogates, 0xD800 to 0xDFFF) against U+E000 to U+FFFF.
    const auto unit = [](char32_t c) { return c >= 0x10000 ? 0xD800 + ((c - 0x10000) >> 10) : c; };
    // Each text has its own position, because equal characters can differ in length: a broken byte
    // equals a real U+FFFD.
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const auto [ca, la] = decodeAt(a, i);
        const auto [cb, lb] = decodeAt(b, j);
        if (ca != cb) {
            // U+1F600 has the high surrogate 0xD83D and so comes before U+FF21, although its code
            // point is the greater.
            const char32_t ua = unit(ca), ub = unit(cb);
            if (ua != ub)
                return ua < ub;
            return ca < cb;  // two of the same high surrogate: the low ones order as the code points
        }
        i += la;
        j += lb;
    }
    // A text that begins the other comes first, and equal texts give false, as the binary search
    // in insert needs of a strict order.
    return i >= a.size() && j < b.size();
}

void appendJsonStringContent(std::string& out, std::string_view utf8)
{
    for (std::size_t at = 0; at < utf8.size();) {
        const unsigned char byte = static_cast<unsigned char>(utf8[at]);
        if (byte >= 0x80) {
            const auto [c, length] = decodeAt(utf8, at);
            if (c == replacement && length == 1)
                utf8::append(out, c);
            else
                out.append(utf8.substr(at, length));
            at += length;
            continue;
        }
        ++at;
        switch (byte) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (byte < 0x20) {
                out += "\\u00";
                out += hexDigit(byte >> 4);
                out += hexDigit(byte & 0xF);
            } else {
                out += char(byte);
            }
        }
    }
}

void appendJsonString(std::string& out, std::string_view utf8)
{
    out += '"';
    appendJsonStringContent(out, utf8);
    out += '"';
}

void appendJsonNumber(std::string& out, double value)
{
    // Has to come first: shortestDigits looks for an exponent, which the text of an infinity or
    // NaN lacks.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // Qt keeps a double that holds an integer a double holds exactly as that
    // integer (so -0 is 0).
    constexpr double exact = 9007199254740992.0;  // 2^53
    // The range is checked before the cast, which is undefined for a double that std::int64_t
    // cannot hold.
    if (value == std::trunc(value) && value <= exact && value >= -exact - 1) {
        out += std::to_string(std::int64_t(value));
        return;
    }
    // shortestDigits takes positive values only, so the sign is written here. Zero has already
    // left as an integer.
    if (value < 0) {
        out += '-';
        value = -value;
    }
    std::string digits;
    int exponent = 0;
    shortestDigits(value, digits, exponent);
    const int n = int(digits.size());
    const int point = exponent + 1;  // digits before the decimal point

    std::string scientific = digits.substr(0, 1);
    if (n > 1)
        scientific += '.' + digits.substr(1);
    scientific += exponent < 0 ? "e-" : "e+";
    // The exponent has at least two digits: -5 gives "e-05", 300 stays "e+300".
    const std::string power = std::to_string(std::abs(exponent));
    scientific += (power.size() < 2 ? "0" : "") + power;

    // 123.25 has the digits "12325" and point 3, which gives "123.25". 0.001 has point -2 and
    // gives "0.001", as long as "1e-03", so the decimals win; 0.00001 is longer than "1e-05" and
    // loses.
    std::string decimal;
    if (point <= 0)
        decimal = "0." + std::string(std::size_t(-point), '0') + digits;
    else if (point >= n)
        decimal = digits + std::string(std::size_t(point - n), '0');
    else
        decimal = digits.substr(0, std::size_t(point)) + '.' + digits.substr(std::size_t(point));
    // The shorter form; decimals when both are as long.
    out += decimal.size() <= scientific.size() ? decimal : scientific;
}

void appendJson(std::string& out, const JsonValue& value)
{
    // std::visit needs a call that fits each alternative of the variant, so a type added there
    // needs an operator here. Arrays and objects call appendJson again, one level of the stack for
    // each level of nesting.
    struct Writer {
        std::string& out;
        void operator()(std::nullptr_t) const { out += "null"; }
        void operator()(bool b) const { out += b ? "true" : "false"; }
        void operator()(std::int64_t i) const { out += std::to_string(i); }
        void operator()(double d) const { appendJsonNumber(out, d); }
        void operator()(const std::string& s) const { appendJsonString(out, s); }
        void operator()(const JsonArray& array) const
        {
            out += '[';
            for (std::size_t i = 0; i < array.size(); ++i) {
                if (i)
                    out += ',';
                appendJson(out, array[i]);
            }
            out += ']';
        }
        void operator()(const JsonObject& object) const
        {
            out += '{';
            bool first = true;
            for (const auto& [key, member] : object.members()) {
                if (!first)
                    out += ',';
                first = false;
                appendJsonString(out, key);
                out += ':';
                appendJson(out, member);
            }
            out += '}';
        }
    };
    std::visit(Writer{out}, value.variant());
}

std::string toJson(const JsonValue& value)
{
    std::string out;
    appendJson(out, value);
    return out;
}

}  // namespace minaris::script
