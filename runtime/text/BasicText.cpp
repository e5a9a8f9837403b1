#include "runtime/text/BasicText.h"

#include <algorithm>
#include <cfloat>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "runtime/RuntimeError.h"

namespace minaris {

namespace {

// A float in the general format with six digits, and a validated decimal
// number read into a double: std::to_chars and std::from_chars, which no
// locale changes (Qt sets the C locale from the environment, which could turn
// the point into a comma). The general format with six digits is that of
// %.6g. A library without them for floating point (emscripten's libc++ 14)
// uses its C library's printf and strtod instead, in a program where nothing
// changes the C locale.
#if defined(__cpp_lib_to_chars)
std::string_view generalDigits(float value, char (&buffer)[32])
{
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    return std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

// False when the number is beyond the range of a double.
bool readDouble(std::string_view number, double& value)
{
    return std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc::result_out_of_range;
}
#else
std::string_view generalDigits(float value, char (&buffer)[32])
{
    const int length = std::snprintf(buffer, sizeof buffer, "%.6g", static_cast<double>(value));
    return std::string_view(buffer, static_cast<std::size_t>(std::clamp(length, 0, int(sizeof buffer) - 1)));
}

bool readDouble(std::string_view number, double& value)
{
    const std::string terminated(number);
    errno = 0;
    value = std::strtod(terminated.c_str(), nullptr);
    return errno != ERANGE;
}
#endif

// The game prints small loop counters on every pass of its long loops, so
// whole numbers get their digits without the general formatter; the result
// fits the string's inline buffer and costs no allocation.
Text wholeNumberText(std::int32_t value)
{
    char buffer[8];
    char* first = buffer + sizeof buffer;
    std::uint32_t magnitude = value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    do {
        *--first = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    *--first = value < 0 ? '-' : ' ';
    return Text(first, buffer + sizeof buffer);
}

// %.6G, through the locale-free general format above.
Text formattedNumberText(float value)
{
    char buffer[32];
    std::string_view digits = generalDigits(value, buffer);
    const bool negative = digits.starts_with('-');
    if (negative)
        digits.remove_prefix(1);
    if (digits.starts_with("0."))
        digits.remove_prefix(1);

    Text text(1, negative ? '-' : ' ');
    text += digits;
    for (char& c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

std::int32_t lengthArgument(double n, std::source_location where)
{
    const std::int32_t length = toInteger(n, where);
    if (length < 0)
        raiseRuntimeError(ErrorNumber::IllegalFunctionCall, where);
    return length;
}

std::int32_t positionArgument(double p, std::source_location where)
{
    const std::int32_t position = toInteger(p, where);
    if (position < 1)
        raiseRuntimeError(ErrorNumber::IllegalFunctionCall, where);
    return position;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipDigits(std::string_view text, std::size_t at)
{
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at;
}

bool isExponentLetter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

// Where the number ends when an exponent may start at `at`: an exponent letter
// counts only with at least one digit after it (and its optional sign).
std::size_t exponentEnd(std::string_view text, std::size_t at)
{
    if (at >= text.size() || !isExponentLetter(text[at]))
        return at;
    std::size_t digits = at + 1;
    if (digits < text.size() && (text[digits] == '+' || text[digits] == '-'))
        ++digits;
    const std::size_t end = skipDigits(text, digits);
    return end > digits ? end : at;
}

// The decimal power of the leading digit, give or take one: 3 for "123.4",
// -2 for ".045"; only its sign far from zero is used. A mantissa of zeros
// alone never reaches here, zero being always in range.
long long leadingDigitPower(std::string_view mantissa)
{
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t firstNonZero = std::min(mantissa.find_first_of("123456789"), mantissa.size());
    if (firstNonZero < point)
        return static_cast<long long>(point - firstNonZero);
    return -static_cast<long long>(firstNonZero - point);
}

// Clamped far beyond anything a double can hold, so that no exponent overflows.
long long clampedExponent(std::string_view exponent)
{
    const bool negative = exponent.starts_with('-');
    if (negative || exponent.starts_with('+'))
        exponent.remove_prefix(1);
    long long value = 0;
    for (char digit : exponent)
        value = std::min(value * 10 + (digit - '0'), 1'000'000'000LL);
    return negative ? -value : value;
}

// For a number too large or too small for a double: whether it is too large.
// Out of range means a decimal power beyond about ±300, so its sign decides.
bool exceedsUpward(std::string_view number)
{
    const std::size_t letter = number.find_first_of("EeDd");
    long long power = leadingDigitPower(number.substr(0, letter));
    if (letter != std::string_view::npos)
        power += clampedExponent(number.substr(letter + 1));
    return power > 0;
}

// `number` is a validated unsigned number: digits, point, exponent.
double parseMagnitude(std::string_view number)
{
    Text copy;
    const std::size_t letter = number.find_first_of("Dd");
    if (letter != std::string_view::npos) {
        copy.assign(number);
        copy[letter] = 'e';
        number = copy;
    }
    double value = 0.0;
    if (!readDouble(number, value))
        return exceedsUpward(number) ? HUGE_VAL : 0.0;
    return value;
}

}  // namespace

Text numberText(float value)
{
    if (value > -1e6f && value < 1e6f) {
        const std::int32_t whole = static_cast<std::int32_t>(value);
        if (static_cast<float>(whole) == value)
            return wholeNumberText(whole);
    }
    return formattedNumberText(value);
}

Text hexText(double value, std::source_location where)
{
    std::uint32_t bits = static_cast<std::uint32_t>(toInteger(value, where));
    char buffer[8];
    char* first = buffer + sizeof buffer;
    do {
        *--first = "0123456789ABCDEF"[bits & 0xF];
        bits >>= 4;
    } while (bits != 0);
    return Text(first, buffer + sizeof buffer);
}

Text lastChars(const Text& text, double n, std::source_location where)
{
    const std::size_t length = static_cast<std::size_t>(lengthArgument(n, where));
    return length >= text.size() ? text : text.substr(text.size() - length);
}

Text middleChars(const Text& text, double p, double n, std::source_location where)
{
    const std::size_t start = static_cast<std::size_t>(positionArgument(p, where)) - 1;
    const std::size_t length = static_cast<std::size_t>(lengthArgument(n, where));
    return start >= text.size() ? Text() : text.substr(start, length);
}

Text blanks(double n, std::source_location where)
{
    return Text(static_cast<std::size_t>(lengthArgument(n, where)), ' ');
}

Text characterOf(double code, std::source_location where)
{
    const std::int32_t byte = toInteger(code, where);
    if (byte < 0 || byte > 255)
        raiseRuntimeError(ErrorNumber::IllegalFunctionCall, where);
    return Text(1, static_cast<char>(byte));
}

double textToNumber(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return 0.0;
    text.remove_prefix(start);

    bool negative = false;
    if (text.starts_with('+') || text.starts_with('-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::size_t integerEnd = skipDigits(text, 0);
    std::size_t end = integerEnd;
    if (end < text.size() && text[end] == '.')
        end = skipDigits(text, end + 1);
    const bool hasDigits = integerEnd > 0 || end > integerEnd + 1;
    if (!hasDigits)
        return 0.0;

    const double magnitude = parseMagnitude(text.substr(0, exponentEnd(text, end)));
    return negative ? -magnitude : magnitude;
}

std::int32_t toInteger(double value, std::source_location where)
{
    const double rounded = std::round(value);
    if (!(rounded >= INT32_MIN && rounded <= INT32_MAX))
        raiseRuntimeError(ErrorNumber::Overflow, where);
    return static_cast<std::int32_t>(rounded);
}

float toSingle(double value, std::source_location where)
{
    if (!(std::abs(value) <= FLT_MAX))
        raiseRuntimeError(ErrorNumber::Overflow, where);
    return static_cast<float>(value);
}

std::int16_t toInt16(double value, std::source_location where)
{
    const double rounded = std::round(value);
    if (!(rounded >= INT16_MIN && rounded <= INT16_MAX))
        raiseRuntimeError(ErrorNumber::Overflow, where);
    return static_cast<std::int16_t>(rounded);
}

double divide(double dividend, double divisor, std::source_location where)
{
    if (divisor == 0.0)
        raiseRuntimeError(ErrorNumber::DivisionByZero, where);
    return dividend / divisor;
}

}  // namespace minaris
