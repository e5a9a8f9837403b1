#pragma once
// The text and number services that the game's code calls. All of them work on
// code page 932 byte strings; positions and lengths count bytes. Services that
// can fail report a run-time error at the caller's source line.
#include <cstdint>
#include <source_location>

#include "runtime/text/Text.h"

namespace minaris {

// The number text of a single-precision number: at most 6 significant digits,
// no trailing zeros, a blank before a value that is not negative and a minus
// sign before a negative one (6 gives " 6", -2.5 gives "-2.5", 0.5 gives " .5",
// 1234567 gives " 1.23457E+06"). As with C's %.6G, the exponent form is used
// when the decimal exponent of the value rounded to 6 digits is below -4 or at
// least 6 (999999 gives " 999999", 1000000 gives " 1E+06", 1e-5 gives " 1E-05");
// the exponent has a sign and at least two digits.
Text numberText(float value);

// Upper-case hexadecimal digits without leading zeros of the value converted to
// an integer (half away from zero); negative values in 32-bit two's complement.
Text hexText(double value, std::source_location where = std::source_location::current());

// Counts, positions and codes below are converted half away from zero (an
// overflow outside the 32-bit range); a negative count, a position below 1 or
// a code outside 0 to 255 is an illegal function call.

// The last n bytes of text (all of it when n is larger, empty when n is 0).
Text lastChars(const Text& text, double n, std::source_location where = std::source_location::current());

// n bytes of text from position p, counting from 1; empty past the end, the
// rest of the text when n is larger than what remains.
Text middleChars(const Text& text, double p, double n, std::source_location where = std::source_location::current());

// n blanks.
Text blanks(double n, std::source_location where = std::source_location::current());

// The one-byte text of the character code (0 to 255).
Text characterOf(double code, std::source_location where = std::source_location::current());

// Skips leading blanks, then reads the longest number at the front of the text:
// an optional sign, digits, a point, more digits, an exponent (E or D, optional
// sign, digits; a letter without digits after it is not part of the number).
// Reading stops at the first blank or other character. 0 when no number stands
// there. Only the blank (0x20) is skipped. The result is a double and may be
// beyond single range; a number beyond double range gives plus or minus
// HUGE_VAL (infinity), one too small for a double gives 0.
double textToNumber(std::string_view text);

// Conversion to an integer, half away from zero; an overflow outside the 32-bit range.
std::int32_t toInteger(double value, std::source_location where = std::source_location::current());

// Storing into a single-precision variable: an overflow beyond its range.
float toSingle(double value, std::source_location where = std::source_location::current());

// Storing into a 16-bit integer cell: converted half away from zero, an overflow
// outside -32768 to 32767.
std::int16_t toInt16(double value, std::source_location where = std::source_location::current());

// Division; a run-time error when the divisor is zero.
double divide(double dividend, double divisor, std::source_location where = std::source_location::current());

}  // namespace minaris
