/*
 * Checks number formatting, text slicing, number parsing and rounding conversions, mostly through
 * tables of inputs and expected results. The table loops put each row's name or input in a
 * SCOPED_TRACE, so a failure tells which row broke, and use non-fatal checks so that later rows
 * still run. Where a row needs a whole call rather than a value, it keeps the call in a
 * std::function; the error table relies on this to run each call inside a try block. The tests
 * share no state and can run in any order.
 */
#include "runtime/text/BasicText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "runtime/RuntimeError.h"

namespace minaris {
namespace {

TEST(NumberText, FormatsSingleNumbersAsTheGamePrintsThem)
{
    struct Row {
        float value;
        const char* expected;
    };
    // The rows sit on both sides of each change of format. A number that is not negative starts
    // with a blank where the minus would stand, and negative zero counts as such. Six significant
    // digits are kept: 123456.7 rounds to 123457 and 999999.4 to 999999, but 999999.6 rounds to
    // 1000000, a seventh digit, and so turns into 1E+06. At the small end .0001 stays decimal
    // while 1e-5 takes an exponent of at least two digits.
    const std::vector<Row> rows = {
        {6.0f, " 6"},
        {0.0f, " 0"},
        {-0.0f, " 0"},
        {-5.0f, "-5"},
        {10.0f, " 10"},
        {2.5f, " 2.5"},
        {-2.5f, "-2.5"},
        {0.5f, " .5"},
        {-0.25f, "-.25"},
        {0.1f, " .1"},
        {0.0001f, " .0001"},
        {1e-5f, " 1E-05"},
        {1.5e-10f, " 1.5E-10"},
        {3.14159265f, " 3.14159"},
        {123456.0f, " 123456"},
        {-123456.0f, "-123456"},
        {123456.7f, " 123457"},
        {999999.0f, " 999999"},
        {-999999.0f, "-999999"},
        {999999.4f, " 999999"},
        {999999.6f, " 1E+06"},
        {1000000.0f, " 1E+06"},
        {-1000000.0f, "-1E+06"},
        {1234567.0f, " 1.23457E+06"},
        {16777215.0f, " 1.67772E+07"},
        {3.4e38f, " 3.4E+38"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(numberText(row.value), row.expected);
    }
}

TEST(HexText, RoundsThenWritesUpperCaseTwosComplement)
{
    struct Row {
        double value;
        const char* expected;
    };
    // Rounding comes before the conversion to bits: -1.5 becomes -2, which is FFFFFFFE in 32 bits,
    // while -0.4 becomes 0 and leaves no sign behind. The last two rows are the ends of the signed
    // 32-bit range.
    const std::vector<Row> rows = {
        {0, "0"},
        {10, "A"},
        {255, "FF"},
        {256, "100"},
        {48879, "BEEF"},
        {2.5, "3"},
        {-1, "FFFFFFFF"},
        {-1.5, "FFFFFFFE"},
        {-0.4, "0"},
        {2147483647, "7FFFFFFF"},
        {-2147483648.0, "80000000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(hexText(row.value), row.expected);
    }
}

// Holds the call itself, not its result, so that building the table runs none of the functions
// under test.
struct TextRow {
    const char* name;
    std::function<Text()> call;
    Text expected;
};

TEST(TextPieces, CountBytesFromTheLeftOrRight)
{
    const Text word = "ABCDE";
    // Text is counted in bytes, so the last 1 of these four is \x69, half a character, and 2 bytes
    // from position 3 are the whole second character.
    const Text japanese = "\x83\x7E\x83\x69";  // two double-byte characters
    // Positions count from 1 and fractions round first: from 1.5 for 1.5 means from 2 for 2, which
    // gives BC. Asking for more than is there, or starting past the end, gives a shorter or empty
    // text and no error. The character 0 row builds its text by count, because a literal read up
    // to its terminator would be empty.
    const std::vector<TextRow> rows = {
        {"last 2", [&] { return lastChars(word, 2); }, "DE"},
        {"last 0", [&] { return lastChars(word, 0); }, ""},
        {"last rounds 1.5 up", [&] { return lastChars(word, 1.5); }, "DE"},
        {"last all", [&] { return lastChars(word, 5); }, "ABCDE"},
        {"last more than all", [&] { return lastChars(word, 9); }, "ABCDE"},
        {"last of empty", [&] { return lastChars("", 3); }, ""},
        {"last splits bytes", [&] { return lastChars(japanese, 1); }, "\x69"},
        {"middle from 1", [&] { return middleChars(word, 1, 2); }, "AB"},
        {"middle inside", [&] { return middleChars(word, 2, 3); }, "BCD"},
        {"middle rest", [&] { return middleChars(word, 4, 10); }, "DE"},
        {"middle last byte", [&] { return middleChars(word, 5, 1); }, "E"},
        {"middle past end", [&] { return middleChars(word, 6, 1); }, ""},
        {"middle far past end", [&] { return middleChars(word, 100, 1); }, ""},
        {"middle none", [&] { return middleChars(word, 2, 0); }, ""},
        {"middle rounds", [&] { return middleChars(word, 1.5, 1.5); }, "BC"},
        {"middle of bytes", [&] { return middleChars(japanese, 3, 2); }, "\x83\x69"},
        {"blanks 3", [] { return blanks(3); }, "   "},
        {"blanks 0", [] { return blanks(0); }, ""},
        {"blanks rounds", [] { return blanks(2.5); }, "   "},
        {"character 65", [] { return characterOf(65); }, "A"},
        {"character 0", [] { return characterOf(0); }, Text(1, '\0')},
        {"character 130", [] { return characterOf(130); }, "\x82"},
        {"character 255", [] { return characterOf(255); }, "\xFF"},
        {"character rounds", [] { return characterOf(64.5); }, "A"},
    };
    for (const TextRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.call(), row.expected);
    }
}

TEST(TextToNumber, ReadsTheLongestNumberAtTheFront)
{
    struct Row {
        std::string text;
        double expected;
    };
    const double huge = std::numeric_limits<double>::infinity();
    // Reading stops at the first byte that cannot continue the number. A half-written exponent is
    // dropped, so "1e+" is 1, and D works as E does. Leading blanks are skipped but a tab is not.
    // The long rows show that size is judged on the whole value: .001e310 is 1e307 although 1e310
    // alone would overflow, .0000001e-320 is 1e-327 and falls to 0, and a zero stays 0 under any
    // exponent here.
    const std::vector<Row> rows = {
        {" 6", 6},
        {"   6", 6},
        {"12ab", 12},
        {"1.5", 1.5},
        {"2.9", 2.9},
        {"", 0},
        {"   ", 0},
        {"abc", 0},
        {"-3", -3},
        {"+4", 4},
        {".5", 0.5},
        {"-.5", -0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"1E3", 1000},
        {"1d2", 100},
        {"1D-2", 0.01},
        {"2.5e+1", 25},
        {"1e", 1},
        {"1e+", 1},
        {"1Dx", 1},
        {"1.5.3", 1.5},
        {"12:3", 12},
        {"07:5", 7},
        {"1 2", 1},
        {"- 1", 0},
        {"-", 0},
        {".", 0},
        {"+.", 0},
        {"e5", 0},
        {"\t5", 0},
        {"  -2.5e-1x", -0.25},
        {std::string(40, '9'), 1e40},
        {"1e400", huge},
        {"-1e400", -huge},
        {"1" + std::string(400, '0'), huge},
        {".0000001e-320", 0},
        {"1e-400", 0},
        {"0." + std::string(400, '0') + "1", 0},
        {".001e310", 1e307},
        {"1e99999999999999999999", huge},
        {"0e99999999999999999999", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("\"" + row.text + "\"");
        // Allows a few units in the last place, as decimal fractions have no exact double.
        EXPECT_DOUBLE_EQ(textToNumber(row.text), row.expected);
    }
}

TEST(Conversions, RoundHalfAwayFromZero)
{
    struct Row {
        double value;
        std::int32_t integer;
        std::int16_t int16;
    };
    // Halves go away from zero on both sides, not to the even neighbour: 2.5 gives 3 and -2.5
    // gives -3. The last two rows lie outside the int16 range as written but inside it once
    // rounded.
    const std::vector<Row> rows = {
        {0, 0, 0},
        {2.4999, 2, 2},
        {2.5, 3, 3},
        {-2.5, -3, -3},
        {0.5, 1, 1},
        {-0.5, -1, -1},
        {-0.4, 0, 0},
        {32767.4, 32767, 32767},
        {-32768.4, -32768, -32768},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(toInteger(row.value), row.integer);
        EXPECT_EQ(toInt16(row.value), row.int16);
    }
    EXPECT_EQ(toInteger(2147483647.4), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, and the minus sign applies
    // only after the literal is read.
    EXPECT_EQ(toInteger(-2147483648.4), -2147483647 - 1);
}

TEST(Conversions, StoreSingleAndDivide)
{
    EXPECT_EQ(toSingle(1.5), 1.5f);
    EXPECT_EQ(toSingle(-FLT_MAX), -FLT_MAX);
    // Too small for a float is not an error, unlike too large: the value becomes 0.
    EXPECT_EQ(toSingle(1e-50), 0.0f);
    EXPECT_EQ(toSingle(0.1), 0.1f);
    EXPECT_DOUBLE_EQ(divide(7, 2), 3.5);
    EXPECT_DOUBLE_EQ(divide(-1, 4), -0.25);
}

TEST(RuntimeErrors, BadArgumentsRaiseTheirErrorNumber)
{
    struct Row {
        const char* name;
        std::function<void()> call;
        ErrorNumber expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The range is judged after rounding: 2147483647.5 becomes 2147483648, one too many, while
    // 2147483647.4 passes in the conversion test above. A count of 1e10 is an Overflow, as it
    // fails to convert at all, but -1 converts and is then an illegal argument. hexText refuses
    // 4294967295 although it would fit 32 unsigned bits. Zero divided by zero and a divisor of
    // -0.0 both count as division by zero.
    const std::vector<Row> rows = {
        {"integer above range", [] { toInteger(2147483647.5); }, ErrorNumber::Overflow},
        {"integer below range", [] { toInteger(-2147483648.5); }, ErrorNumber::Overflow},
        {"integer of NaN", [&] { toInteger(nan); }, ErrorNumber::Overflow},
        {"integer of infinity", [&] { toInteger(inf); }, ErrorNumber::Overflow},
        {"int16 above range", [] { toInt16(32767.5); }, ErrorNumber::Overflow},
        {"int16 below range", [] { toInt16(-32768.5); }, ErrorNumber::Overflow},
        {"int16 of NaN", [&] { toInt16(nan); }, ErrorNumber::Overflow},
        {"single above range", [] { toSingle(3.5e38); }, ErrorNumber::Overflow},
        {"single below range", [] { toSingle(-3.5e38); }, ErrorNumber::Overflow},
        {"single of infinity", [&] { toSingle(inf); }, ErrorNumber::Overflow},
        {"single of NaN", [&] { toSingle(nan); }, ErrorNumber::Overflow},
        {"hex above range", [] { hexText(4294967295.0); }, ErrorNumber::Overflow},
        {"divide by zero", [] { divide(1, 0); }, ErrorNumber::DivisionByZero},
        {"divide zero by zero", [] { divide(0, 0); }, ErrorNumber::DivisionByZero},
        {"divide by minus zero", [] { divide(1, -0.0); }, ErrorNumber::DivisionByZero},
        {"last negative", [] { lastChars("AB", -1); }, ErrorNumber::IllegalFunctionCall},
        {"last huge", [] { lastChars("AB", 1e10); }, ErrorNumber::Overflow},
        {"middle at 0", [] { middleChars("AB", 0, 1); }, ErrorNumber::IllegalFunctionCall},
        {"middle rounds to 0", [] { middleChars("AB", 0.4, 1); }, ErrorNumber::IllegalFunctionCall},
        {"middle negative length", [] { middleChars("AB", 1, -1); }, ErrorNumber::IllegalFunctionCall},
        {"blanks negative", [] { blanks(-1); }, ErrorNumber::IllegalFunctionCall},
        {"character -1", [] { characterOf(-1); }, ErrorNumber::IllegalFunctionCall},
        {"character 256", [] { characterOf(256); }, ErrorNumber::IllegalFunctionCall},
        {"character rounds to 256", [] { characterOf(255.5); }, ErrorNumber::IllegalFunctionCall},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            row.call();
            // Non-fatal, so the rows after this one still run. An exception of another type is not
            // caught below and ends the test.
            ADD_FAILURE() << "no error raised";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.number, row.expected);
        }
    }
}

TEST(RuntimeErrors, NameTheCallersLine)
{
    // The 2 is the distance from this line to the divide call. Both must move together: a line put
    // between them makes the test fail though the error is right.
    const unsigned line = __LINE__ + 2;
    try {
        divide(1, 0);
        FAIL() << "no error raised";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.line, line);
    }
}

}  // namespace
}  // namespace minaris
