// Code page 932 through Windows' converter, with the cases that the desktop's
// conversion passes (tests/runtime/text/Cp932Test.cpp), written in UTF-8, and
// the places where Windows' own table differs from the desktop's code page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/platform/CodePage932.h"
#include "runtime/text/Cp932.h"

namespace minaris {
namespace {

const std::string bad = "\xEF\xBF\xBD";  // U+FFFD

std::string repeated(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

TEST(WindowsCodePage, JapaneseTextRoundTrips)
{
    struct Row {
        std::string text;
        Text bytes;
    };
    const std::vector<Row> rows = {
        {"", ""},
        {"MAIN 10", "MAIN 10"},
        {"ミナリス", "\x83\x7E\x83\x69\x83\x8A\x83\x58"},
        {"正解です", "\x90\xB3\x89\xF0\x82\xC5\x82\xB7"},
        {"ＭＳ Ｐゴシック", "\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E"},
        {"\u3000", "\x81\x40"},
        {"ｱｲｳﾐﾅﾘｽ", "\xB1\xB2\xB3\xD0\xC5\xD8\xBD"},
        {"A正B",
         "A\x90\xB3"
         "B"},
        {"\\~", "\\~"},
        {std::string("\0ス", 4), Text("\0\x83\x58", 3)},
        // Windows' table: the NEC and IBM extensions, the user-defined area.
        {"①Ⅹ№∵", "\x87\x40\x87\x5D\x87\x82\x81\xE6"},
        {"ⅰ纊", "\xFA\x40\xFA\x5C"},
        {"\uE000", "\xF0\x40"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(platform::cp932BytesFromUtf8(row.text), row.bytes);
        EXPECT_EQ(platform::utf8FromCp932Bytes(row.bytes), row.text);
        // The core's side goes through the same conversion.
        EXPECT_EQ(cp932FromUtf8(row.text), row.bytes);
        EXPECT_EQ(utf8FromCp932(row.bytes), row.text);
    }
}

TEST(WindowsCodePage, BytesThatDoNotDecodeBecomeReplacementCharacters)
{
    struct Row {
        const char* name;
        Text bytes;
        std::string expected;
    };
    const std::vector<Row> rows = {
        {"unused single byte", "\x80", bad},
        {"unused byte between letters",
         "A\xFF"
         "B",
         "A" + bad + "B"},
        {"lone lead byte at the end", "\x83\x7E\x81", "ミ" + bad},
        {"lead byte before a blank", "\x81 x", bad + " x"},
        {"lead byte before a digit",
         "\x83"
         "12",
         bad + "12"},
        {"two bad bytes", "\xA0\xFD", bad + bad},
        // Windows decodes these itself, to characters of its own; the other
        // platforms do not, so neither does this one.
        {"the bytes Windows alone decodes", "\x80\xA0\xFD\xFE\xFF", repeated(bad, 5)},
        // A pair that the code page leaves unassigned: its trail byte is
        // read anew.
        {"unassigned pair", "\x85\x41", bad + "A"},
        {"unassigned pair before a character", "\xEF\x83\x58", bad + "ス"},
        {"lead byte before a control character", "\x83\x09", bad + "\t"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(platform::utf8FromCp932Bytes(row.bytes), row.expected);
        EXPECT_EQ(utf8FromCp932(row.bytes), row.expected);
    }
}

// A text that is part of a longer buffer is read to its end and no further:
// an unassigned pair's trail byte, read anew as a lead byte, finds no trail
// byte past the end.
TEST(WindowsCodePage, TextsEndWhereTheirViewEnds)
{
    const std::string buffer = "\xEF\x83\x58\x83\x58";
    EXPECT_EQ(platform::utf8FromCp932Bytes(std::string_view(buffer).substr(0, 2)), bad + bad);
    EXPECT_EQ(platform::utf8FromCp932Bytes(std::string_view(buffer).substr(0, 4)), bad + "ス" + bad);
    EXPECT_EQ(platform::utf8FromCp932Bytes(std::string_view(buffer).substr(0, 1)), bad);
    const std::string utf8 = "ス\xE3\x83\x9F";
    EXPECT_EQ(platform::cp932BytesFromUtf8(std::string_view(utf8).substr(0, 5)), "\x83\x58??");
}

TEST(WindowsCodePage, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    struct Row {
        const char* name;
        std::string text;
        Text expected;
    };
    const std::vector<Row> rows = {
        {"hangul", "A한B", "A?B"},
        {"euro sign", "€1", "?1"},
        {"character outside the BMP", "ス😀ス", "\x83\x58?\x83\x58"},
        {"lone surrogate, as UTF-8 writes none", "\xED\xA0\x80"
                                                 "A",
         "???A"},
        {"several in a row", "한한", "??"},
        // Windows would write a best fit for these; the code page has none.
        {"no best fit", "àéŒ", "???"},
        {"the characters Windows alone encodes", "\u0080\uF8F0\uF8F3", "???"},
        {"thousands of replacement characters", repeated(bad, 12000), Text(12000, '?')},
        {"thousands of faces after 63 letters", std::string(63, 'a') + repeated("😀", 3000),
         Text(63, 'a') + Text(3000, '?')},
        {"thousands of faces after 64 letters", std::string(64, 'a') + repeated("😀", 3000),
         Text(64, 'a') + Text(3000, '?')},
        {"faces between katakana", repeated("ス😀", 5000), repeated("\x83\x58?", 5000)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(platform::cp932BytesFromUtf8(row.text), row.expected);
        EXPECT_EQ(cp932FromUtf8(row.text), row.expected);
    }
}

// The characters that Windows' table leaves out but the desktop's code page
// writes as near ones: the same bytes on both.
TEST(WindowsCodePage, CharactersOnlyEncodedGiveTheDesktopsBytes)
{
    struct Row {
        std::string text;
        Text bytes;
        std::string decoded;
    };
    const std::vector<Row> rows = {
        {"¥", "\x5C", "\\"},     {"‾", "\x7E", "~"},          {"¢", "\x81\x91", "￠"},
        {"£", "\x81\x92", "￡"}, {"¬", "\x81\xCA", "￢"},      {"—", "\x81\x5C", "―"},
        {"‖", "\x81\x61", "∥"},  {"−", "\x81\x7C", "－"},     {"〜", "\x81\x60", "～"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(platform::cp932BytesFromUtf8("x" + row.text + "x"), "x" + row.bytes + "x");
        EXPECT_EQ(platform::utf8FromCp932Bytes(row.bytes), row.decoded);
    }
}

TEST(WindowsCodePage, IllFormedUtf8BecomesQuestionMarks)
{
    struct Row {
        const char* name;
        std::string text;
        Text expected;
    };
    const std::vector<Row> rows = {
        {"lone lead byte", "ス\xC3", "\x83\x58?"},
        {"lead byte before ASCII", "ス\xC3(", "\x83\x58?("},
        {"overlong slash", "ス\xC0\xAF", "\x83\x58??"},
        {"past U+10FFFF", "ス\xF4\x90\x80\x80", "\x83\x58????"},
        {"cut short", "ス\xE3\x81x", "\x83\x58??x"},
        {"continuation bytes alone", "ス\x80\x80", "\x83\x58??"},
        // A byte order mark is dropped where the text opens, kept (as a
        // character the code page lacks) inside it.
        {"opening byte order mark", "\xEF\xBB\xBFス", "\x83\x58"},
        {"byte order mark inside", "ス\xEF\xBB\xBF", "\x83\x58?"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(platform::cp932BytesFromUtf8(row.text), row.expected);
    }
}

TEST(WindowsCodePage, LongTextsConvertWhole)
{
    const Text digits(16'000'000, '7');
    EXPECT_EQ(platform::utf8FromCp932Bytes(digits), digits);
    EXPECT_EQ(platform::cp932BytesFromUtf8(digits), digits);

    Text japanese;
    std::string expected;
    for (int i = 0; i < 100'000; ++i) {
        japanese += "\x83\x7E\x83\x69"
                    "1";
        expected += "ミナ1";
    }
    EXPECT_EQ(platform::cp932BytesFromUtf8(expected), japanese);
    japanese += "\x80";
    expected += bad;
    EXPECT_EQ(platform::utf8FromCp932Bytes(japanese), expected);
}

}  // namespace
}  // namespace minaris
