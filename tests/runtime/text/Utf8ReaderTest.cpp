// Walking UTF-8 by code points: well-formed characters of every length, and
// each way a byte can start none, which must cost that one byte alone so that
// the character after it is still read.
#include "runtime/text/Utf8Reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace minaris {
namespace {

constexpr char32_t bad = utf8::malformed;

std::vector<char32_t> walked(std::string_view text)
{
    std::vector<char32_t> points;
    for (std::size_t at = 0; at < text.size();) {
        const utf8::CodePoint point = utf8::read(text, at);
        EXPECT_EQ(point.length, point.value == bad ? 1u : utf8::encoded(point.value).size());
        points.push_back(point.value);
        at += point.length;
    }
    return points;
}

TEST(Utf8Reader, WalksCodePointsAndTellsMalformedBytes)
{
    struct Row {
        const char* name;
        std::string text;
        std::vector<char32_t> points;
    };
    const std::vector<Row> rows = {
        {"empty", "", {}},
        {"ASCII and a NUL", std::string("A\0z", 3), {U'A', 0, U'z'}},
        {"two bytes, lowest and highest", "\xC2\x80\xDF\xBF", {0x80, 0x7FF}},
        {"three bytes", "\xE3\x83\x9F\xE2\x80\x94", {0x30DF, 0x2014}},
        {"three bytes round the surrogates", "\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF",
         {0x800, 0xD7FF, 0xE000, 0xFFFF}},
        {"four bytes, lowest and highest", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", {0x10000, 0x10FFFF}},
        {"byte order mark is a character", "\xEF\xBB\xBF" "a", {0xFEFF, U'a'}},
        {"stray continuation bytes", "\x80" "a\xBF", {bad, U'a', bad}},
        {"overlong two bytes", "\xC0\xAF\xC1\xBF", {bad, bad, bad, bad}},
        {"overlong three bytes", "\xE0\x9F\xBF", {bad, bad, bad}},
        {"overlong four bytes", "\xF0\x8F\xBF\xBF", {bad, bad, bad, bad}},
        {"surrogate", "\xED\xA0\x80", {bad, bad, bad}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", {bad, bad, bad, bad}},
        {"lead bytes that start nothing", "\xF5\xFE\xFF", {bad, bad, bad}},
        {"cut short at the end", "a\xE3\x83", {U'a', bad, bad}},
        {"cut short before a character", "\xE3\x83" "b", {bad, bad, U'b'}},
        {"lead byte before a lead byte", "\xC3\xC3\xA9", {bad, 0xE9}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(walked(row.text), row.points);
    }
}

TEST(Utf8Reader, WritesEveryLengthAndSurrogatesAsTheirBytes)
{
    struct Row {
        char32_t c;
        std::string bytes;
    };
    const std::vector<Row> rows = {
        {0, std::string(1, '\0')}, {0x7F, "\x7F"}, {0x80, "\xC2\x80"}, {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"}, {0xFFFD, "\xEF\xBF\xBD"}, {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        // Written all the same, for tests that need ill-formed input.
        {0xD800, "\xED\xA0\x80"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<unsigned>(row.c));
        EXPECT_EQ(utf8::encoded(row.c), row.bytes);
    }
}

TEST(Utf8Reader, ConvertsToUtf16AndBack)
{
    struct Row {
        const char* name;
        std::string utf8;
        std::u16string units;
        std::string back;  // what the units write as
    };
    const std::vector<Row> rows = {
        {"Japanese", "\xE6\xAD\xA3\xE8\xA7\xA3", u"正解", "\xE6\xAD\xA3\xE8\xA7\xA3"},
        {"beyond the plane as a pair", "\xF0\x9F\x98\x80", u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
        {"malformed bytes each a replacement", "a\xE3\x83" "b\xFF", u"a\xFFFD\xFFFD" "b\xFFFD",
         "a\xEF\xBF\xBD\xEF\xBF\xBD" "b\xEF\xBF\xBD"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(utf8::toUtf16(row.utf8), row.units);
        EXPECT_EQ(utf8::fromUtf16(row.units), row.back);
    }
    // A lone surrogate, high or low, writes as a replacement.
    EXPECT_EQ(utf8::fromUtf16(u"\xD83D" "x\xDE00"), "\xEF\xBF\xBDx\xEF\xBF\xBD");
}

}  // namespace
}  // namespace minaris
