// The page's code page 932 tables against the desktop's conversion, glibc's
// iconv CP932 with the shared replacement rules: every one- and two-byte
// sequence decoded, every BMP character encoded, and texts of several
// characters and ill-formed UTF-8 both ways, each compared byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/platform/CodePage932.h"
#include "runtime/text/Utf8Reader.h"
#include "runtime/web/text/CodePage932Table.h"

namespace minaris::test {
namespace {

std::string hex(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
        out += ' ';
    }
    return out;
}

// Decoded both ways; a mismatch names the bytes.
void expectSameDecoding(const std::string& bytes, int& mismatches)
{
    const std::string desktop = platform::utf8FromCp932Bytes(bytes);
    const std::string page = web::utf8FromCp932Table(bytes);
    if (desktop != page && ++mismatches <= 20)
        ADD_FAILURE() << "decoding " << hex(bytes) << ": iconv " << hex(desktop) << "tables " << hex(page);
}

void expectSameEncoding(const std::string& text, int& mismatches)
{
    const std::string desktop = platform::cp932BytesFromUtf8(text);
    const std::string page = web::cp932FromUtf8Table(text);
    if (desktop != page && ++mismatches <= 20)
        ADD_FAILURE() << "encoding " << hex(text) << ": iconv " << hex(desktop) << "tables " << hex(page);
}

TEST(CodePage932Tables, DecodeEveryOneAndTwoByteSequenceAsIconv)
{
    int mismatches = 0;
    for (int first = 0; first < 256; ++first) {
        expectSameDecoding(std::string(1, static_cast<char>(first)), mismatches);
        for (int second = 0; second < 256; ++second)
            expectSameDecoding({static_cast<char>(first), static_cast<char>(second)}, mismatches);
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(CodePage932Tables, EncodeEveryBmpCharacterAsIconv)
{
    int mismatches = 0;
    int held = 0;
    for (char32_t c = 0; c < 0x10000; ++c) {
        expectSameEncoding(utf8::encoded(c), mismatches);
        if (web::cp932FromUtf8Table(utf8::encoded(c)) != "?")
            ++held;
    }
    EXPECT_EQ(mismatches, 0);
    // ASCII, the half-width katakana, JIS X 0208, the NEC and IBM rows and
    // the user-defined area: a table cut short would hold fewer.
    EXPECT_GT(held, 9000);
}

// What code page 932 holds beyond Shift_JIS, and where the two part, written
// out rather than asked of iconv: both directions.
TEST(CodePage932Tables, TheRowsAndMappingsThatShiftJisLacks)
{
    struct Mapping {
        const char* bytes;
        const char* character;  // UTF-8
    };
    const Mapping mappings[] = {
        {"\x5c", "\\"},                  // a backslash, not YEN SIGN
        {"\x7e", "~"},                    // a tilde, not OVERLINE
        {"\x81\x5c", "\xe2\x80\x95"},     // HORIZONTAL BAR, not EM DASH
        {"\x81\x5f", "\xef\xbc\xbc"},     // FULLWIDTH REVERSE SOLIDUS
        {"\x81\x60", "\xef\xbd\x9e"},     // FULLWIDTH TILDE, not WAVE DASH
        {"\x81\x61", "\xe2\x88\xa5"},     // PARALLEL TO, not DOUBLE VERTICAL LINE
        {"\x81\x7c", "\xef\xbc\x8d"},     // FULLWIDTH HYPHEN-MINUS, not MINUS SIGN
        {"\x81\x91", "\xef\xbf\xa0"},     // FULLWIDTH CENT SIGN
        {"\x81\xca", "\xef\xbf\xa2"},     // FULLWIDTH NOT SIGN
        {"\x87\x40", "\xe2\x91\xa0"},     // NEC row 13: CIRCLED DIGIT ONE
        {"\x87\x82", "\xe2\x84\x96"},     // NUMERO SIGN
        {"\xfa\x40", "\xe2\x85\xb0"},     // IBM extension: SMALL ROMAN NUMERAL ONE
        {"\xfa\x5c", "\xe7\xba\x8a"},     // an IBM ideograph, written so rather than as 0xED40
        {"\xfc\x4b", "\xe9\xbb\x91"},     // the last IBM ideograph
        {"\xf0\x40", "\xee\x80\x80"},     // the user-defined area: U+E000
    };
    for (const Mapping& m : mappings) {
        EXPECT_EQ(hex(web::utf8FromCp932Table(m.bytes)), hex(m.character)) << hex(m.bytes);
        EXPECT_EQ(hex(web::cp932FromUtf8Table(m.character)), hex(m.bytes)) << hex(m.character);
    }
    // NEC-selected IBM extensions read as their characters and are written
    // as the IBM rows, as Windows writes them.
    EXPECT_EQ(web::utf8FromCp932Table("\xed\x40"), "\xe7\xba\x8a");
    EXPECT_EQ(web::utf8FromCp932Table("\xee\xef"), "\xe2\x85\xb0");
    // Shift_JIS's own characters for those bytes, written the one way only.
    EXPECT_EQ(web::cp932FromUtf8Table("\xc2\xa5\xe2\x80\xbe\xe2\x80\x94"), "\x5c\x7e\x81\x5c");
}

TEST(CodePage932Tables, TextsAndIllFormedInputAsIconv)
{
    const std::vector<std::string> decoded = {
        "",
        "\x96\xe2\x91\xe8\x8d\xec\x90\xac",  // 問題作成
        "\x87\x40\x87\x9c\xed\x40\xfa\x40\xfc\x4b\xf0\x40\xf9\xfc",  // NEC, IBM, user-defined
        "\x81",          // a lead byte at the end
        "\x81\x7f\x41",  // a trail byte that does not fit, then ASCII
        "\x81\x81\x81",  // lead bytes one after another
        "\x80\xa0\xfd\xfe\xff\x85\x40",  // bytes and a pair of no character
        std::string("\x00\x5c\x7e\xb1", 4),
    };
    const std::vector<std::string> encoded = {
        "",
        "\xe5\x95\x8f\xe9\xa1\x8c",  // 問題
        "\xc2\xa5\xe2\x80\xbe\xe2\x80\x94\xef\xbd\x9e\xe2\x88\xb5\xef\xbf\xa2",  // ¥‾—～∵￢
        "\xe2\x85\xb0\xe7\xba\x8a\xee\x80\x80",  // ⅰ, an IBM ideograph, U+E000
        "\xf0\x9f\x98\x80x",          // outside the BMP
        "\xed\xa0\x80\xed\xb0\x80",   // surrogates written out
        "\x80\xbf\xc0\xaf\xc1\x81\xe0\x80\x80\xf5\x80\x80\x80\xff",  // stray, overlong, beyond
        "\xe3\x81",                  // cut short at the end
        "\xe3\x81" "A\xe3" "B",      // cut short before ASCII
        "\xf4\x90\x80\x80\xf0\x8f\xbf\xbf",  // beyond U+10FFFF, overlong four bytes
        "\xef\xbb\xbf" "a\xef\xbb\xbf" "b",    // byte order marks, first and within
    };
    int mismatches = 0;
    for (const std::string& bytes : decoded)
        expectSameDecoding(bytes, mismatches);
    for (const std::string& text : encoded)
        expectSameEncoding(text, mismatches);
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace minaris::test
