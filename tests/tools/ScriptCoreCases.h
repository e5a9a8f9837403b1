/*
 * Builds two tables of expected results: one pairs a value with its exact JSON text, the other
 * pairs a key operand with its list of chords or a refusal. Both functions return a fresh vector
 * by value and share no state, so they may be called in any order and as often as needed. Expected
 * results are spelled out as literals rather than computed by the code under test, so a changed
 * row changes what is demanded. The functions are inline because several sources of one program
 * may include the header.
 */
#pragma once
// What the driver's core must write and read, as the desktop's driver wrote
// and read it with Qt: values with the JSON that QJsonDocument writes for
// them, and key steps' operands with the chords that QKeySequence reads. The
// Qt tests check the tables against Qt itself; the core's tests check the core
// against the tables without Qt, so that a platform without Qt (the page, the
// Windows program) runs them on its own compiler and library.
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "tools/script/Json.h"
#include "tools/script/KeyChord.h"

namespace minaris::script::cases {

// One row of the JSON table. Rows are brace-initialised by position, so reordering these fields
// means rewriting the table.
struct Written {
    const char* label;
    JsonValue value;
    // A text row holds the bare quoted string. QJsonDocument takes an array or object at its top
    // level, so a comparison with Qt has to wrap such a value and take the wrapping off again.
    std::string json;  // as QJsonDocument writes it, compact
};

// Gives the 31 characters U+0001 to U+001F in ascending order, which the expected JSON of its row
// must follow one for one.
inline std::string allControls()
{
    std::string controls;
    // Starts at 1 because zero has a row of its own, built with an explicit length of 3 so that
    // the string does not end at the zero byte. The bound 0x20 fits a char whether it is signed or
    // not.
    for (char c = 1; c < 0x20; ++c)
        controls += c;
    return controls;
}

// Texts, numbers and objects. A text is UTF-8 and Qt's the QString that
// reads it; a number is a double or an integer as it is given.
inline std::vector<Written> writtenValues()
{
    // From here upwards doubles are 2 apart, so the rows use exact + 2; exact + 1 would round back
    // to exact. The integer row holds 9007199254740993, which a double cannot: a writer that
    // passes integers through double would print ...992 and fail.
    const double exact = 9007199254740992.0;  // 2^53
    const double largest = std::numeric_limits<double>::max();
    // JSON has no notation for infinity or NaN, so both signs of this and the NaN are expected as
    // null.
    const double infinity = std::numeric_limits<double>::infinity();
    // Each byte that is not part of valid UTF-8 becomes its own U+FFFD (ef bf bd): the cut-off e3
    // 81 gives two, the surrogate ed a0 80 three. Doubles holding integers up to 2^53 are written
    // out, so 1e15 has all its digits while 1e16 becomes 1e+16; exponents have at least two
    // digits, as in 1e-04. In the key order 😀 precedes Ａ because its first UTF-16 unit, d83d, is
    // below ff21; sorting by UTF-8 bytes would swap them. The last row needs the j delimiter,
    // since its text contains )" itself.
    return {
        {"empty text", "", R"("")"},
        {"control characters", allControls(),
         R"("\u0001\u0002\u0003\u0004\u0005\u0006\u0007\b\t\n\u000b\f\r\u000e\u000f\u0010\u0011\u0012\u0013\u0014)"
         R"(\u0015\u0016\u0017\u0018\u0019\u001a\u001b\u001c\u001d\u001e\u001f")"},
        {"a zero byte", std::string("a\0b", 3), R"("a\u0000b")"},
        {"quotes, backslash and slash", "\"\\/'", R"("\"\\/'")"},
        {"U+007F and the C1 controls", "\x7f\xc2\x80\xc2\x9f\xc2\xa0", "\"\x7f\xc2\x80\xc2\x9f\xc2\xa0\""},
        {"Japanese", "正解です　（１）", "\"正解です　（１）\""},
        {"beyond the basic plane (a surrogate pair in UTF-16)", "a\xf0\x9f\x98\x80z\xf4\x8f\xbf\xbf",
         "\"a\xf0\x9f\x98\x80z\xf4\x8f\xbf\xbf\""},
        {"non-characters and a byte order mark inside", "x\xef\xbb\xbf\xef\xbf\xbe\xef\xbf\xbf",
         "\"x\xef\xbb\xbf\xef\xbf\xbe\xef\xbf\xbf\""},
        {"a surrogate written as UTF-8", "a\xed\xa0\x80z", "\"a\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbdz\""},
        {"stray and broken bytes", "a\xff\x80z\xc0\x80\xe3\x81z\xf0\x9f\x98",
         "\"a\xef\xbf\xbd\xef\xbf\xbdz\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbdz\xef\xbf\xbd\xef\xbf\xbd"
         "\xef\xbf\xbd\""},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80",
         "\"\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\""},
        {"a lead byte at the end", "abc\xe3", "\"abc\xef\xbf\xbd\""},

        {"zero and minus zero", JsonArray{0.0, -0.0}, "[0,0]"},
        {"halves", JsonArray{0.5, -0.5, 100.25}, "[0.5,-0.5,100.25]"},
        {"a double that holds an integer", JsonArray{96.0, 1e15, exact, -exact}, "[96,1000000000000000,9007199254740992,-9007199254740992]"},
        {"integers beyond 2^53 as doubles", JsonArray{exact + 2, -exact - 2, 123456789012345678.0, 9.2233720368547758e18},
         "[9007199254740994,-9007199254740994,123456789012345680,9223372036854776000]"},
        {"large doubles", JsonArray{1e16, 1e17, 1e21, 1e100, largest, -largest},
         "[1e+16,1e+17,1e+21,1e+100,1.7976931348623157e+308,-1.7976931348623157e+308]"},
        {"small doubles", JsonArray{0.001, 1e-4, 0.0001234, 1e-5, 2.5e-7, std::numeric_limits<double>::denorm_min(),
                                    std::numeric_limits<double>::min()},
         "[0.001,1e-04,0.0001234,1e-05,2.5e-07,5e-324,2.2250738585072014e-308]"},
        {"doubles of many digits", JsonArray{1.0 / 3, 95.99999, 12345678.9, 0.1 + 0.2, 157.48031496062993},
         "[0.3333333333333333,95.99999,12345678.9,0.30000000000000004,157.48031496062993]"},
        {"powers of two", JsonArray{std::ldexp(1.0, 100), std::ldexp(1.0, -100), std::ldexp(1.0, 500)},
         "[1.2676506002282294e+30,7.888609052210118e-31,3.273390607896142e+150]"},
        {"no number", JsonArray{infinity, -infinity, std::numeric_limits<double>::quiet_NaN()}, "[null,null,null]"},
        {"integers", JsonArray{0, -1, 2147483647, std::int64_t(-2147483648LL), std::int64_t(9007199254740993LL),
                               std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()},
         "[0,-1,2147483647,-2147483648,9007199254740993,9223372036854775807,-9223372036854775808]"},

        {"keys in the order of their UTF-16 code units",
         JsonObject{{"b", 0}, {"a", 1}, {"B", 2}, {"Ａ", 3}, {"😀", 4}, {"", 5}, {"aa", 6}, {"正解", 7}, {"_", 8},
                    {"A\xc3\xa9", 9}, {"Ae", 10}},
         R"({"":5,"Ae":10,"Aé":9,"B":2,"_":8,"a":1,"aa":6,"b":0,"正解":7,"😀":4,"Ａ":3})"},
        {"the values of a driver's line",
         JsonObject{{"menu", JsonArray{"元に戻す(&R)", "-", JsonObject{{"text", "コピー(&Y)"}, {"items", JsonArray{}}}}},
                    {"text", nullptr},
                    {"enabled", false},
                    {"shown", true},
                    {"screen", JsonObject{{"platform", "offscreen"}, {"devicePixelRatio", 1.0}, {"logicalDpi", 96.0}}}},
         R"j({"enabled":false,"menu":["元に戻す(&R)","-",{"items":[],"text":"コピー(&Y)"}],)j"
         R"j("screen":{"devicePixelRatio":1,"logicalDpi":96,"platform":"offscreen"},"shown":true,"text":null})j"},
    };
}

struct Read {
    const char* operand;
    // An operand is refused as a whole, so one bad chord leaves no partial list. No row expects an
    // empty list.
    std::optional<std::vector<KeyChord>> chords;  // none: refused
};

// Key steps' operands with what Qt reads them as.
inline std::vector<Read> readChords()
{
    using namespace keys;
    // Lower-case names are modifier bits, while the capitalised Shift and Control in the rows are
    // keys from the keys namespace. Bits are joined with |, so a modifier given twice counts once:
    // Ctrl+Ctrl+A expects just ctrl.
    constexpr std::uint32_t ctrl = modifiers::Control, shift = modifiers::Shift, alt = modifiers::Alt,
                            meta = modifiers::Meta, num = modifiers::Keypad;
    // Wraps a single chord as an accepted operand. A letter's key is its upper-case code point and
    // adds no Shift: "a" gives 'A' with modifiers 0, "ÿ" (U+00FF) gives 0x178, and "ß", without a
    // single upper-case character, stays 0xDF.
    const auto one = [](std::uint32_t key, std::uint32_t mods = 0) {
        return std::optional<std::vector<KeyChord>>(std::vector<KeyChord>{{key, mods}});
    };
    const std::nullopt_t refused = std::nullopt;
    // A comma parts chords only when white space follows: "F1,\tF2" is two chords, "F1,F2" is
    // refused, and in "Ctrl+,, Shift+," the first comma is the key and the second the separator.
    // White space around the operand is dropped, so "Space " is accepted. Function keys run from
    // F1 to F35 with consecutive codes, hence F1 + 9 for F10. The row of five Ctrl+Z goes past the
    // four chords one QKeySequence can hold, so the list must not be limited to that.
    return {
        // What the tests and the README press.
        {"F1", one(F1)}, {"F10", one(F1 + 9)}, {"F35", one(F35)}, {"Return", one(Return)}, {"Enter", one(Enter)},
        {"Space", one(Space)}, {"Tab", one(Tab)}, {"Escape", one(Escape)}, {"Esc", one(Escape)},
        {"Delete", one(Delete)}, {"Del", one(Delete)}, {"Backspace", one(Backspace)}, {"Up", one(Up)},
        {"Down", one(Down)}, {"Left", one(Left)}, {"Right", one(Right)}, {"Home", one(Home)}, {"End", one(End)},
        {"PgUp", one(PageUp)}, {"PgDown", one(PageDown)}, {"Page Up", one(PageUp)}, {"Menu", one(Menu)},
        {"Ctrl+Z", one('Z', ctrl)}, {"Ctrl+Y", one('Y', ctrl)}, {"Ctrl+N", one('N', ctrl)},
        {"Ctrl+L", one('L', ctrl)}, {"Ctrl+Shift+Z", one('Z', ctrl | shift)}, {"Shift+F10", one(F1 + 9, shift)},
        {"Alt+Space", one(Space, alt)}, {"Meta+A", one('A', meta)}, {"Num+5", one('5', num)},
        {"Insert", one(Insert)}, {"Ins", one(Insert)}, {"Print", one(Print)}, {"Clear", one(Clear)},
        {"Help", one(Help)}, {"CapsLock", one(CapsLock)}, {"Scroll Lock", one(ScrollLock)}, {"Shift", one(Shift)},
        {"Control", one(Control)}, {"Zenkaku Hankaku", one(0x0100112a)}, {"Henkan", one(0x01001123)},
        {"Backtab", one(Backtab)},
        // Letters, digits and signs as themselves, upper case.
        {"a", one('A')}, {"Z", one('Z')}, {"0", one('0')}, {"9", one('9')}, {"+", one('+')}, {",", one(',')},
        {"Ctrl++", one('+', ctrl)}, {"Ctrl+,", one(',', ctrl)}, {"Shift+,", one(',', shift)}, {"@", one('@')},
        {"é", one(0xC9)}, {"ÿ", one(0x178)}, {"Ä", one(0xC4)}, {"Ctrl+é", one(0xC9, ctrl)}, {"σ", one(0x3A3)},
        {"ж", one(0x416)}, {"ß", one(0xDF)}, {"あ", one(0x3042)},
        // Names in any case, modifiers in any order and twice.
        {"f1", one(F1)}, {"ctrl+z", one('Z', ctrl)}, {"CTRL+Z", one('Z', ctrl)}, {"return", one(Return)},
        {"shift+ctrl+a", one('A', ctrl | shift)}, {"Ctrl+Ctrl+A", one('A', ctrl)},
        {"Ctrl+Alt+Shift+Meta+Backspace", one(Backspace, ctrl | alt | shift | meta)}, {"F01", one(F1)},
        {"F 1", one(F1)}, {"Num+F1", one(F1, num)},
        // Chords one after another.
        {"Home, 7", std::vector<KeyChord>{{Home, 0}, {'7', 0}}},
        {"F1, F2, Ctrl+Z, Ctrl+Y", std::vector<KeyChord>{{F1, 0}, {F1 + 1, 0}, {'Z', ctrl}, {'Y', ctrl}}},
        {"Ctrl+Z, Ctrl+Z, Ctrl+Z, Ctrl+Z, Ctrl+Z", std::vector<KeyChord>(5, KeyChord{'Z', ctrl})},
        {"F1,\tF2", std::vector<KeyChord>{{F1, 0}, {F1 + 1, 0}}}, {"Y, T", std::vector<KeyChord>{{'Y', 0}, {'T', 0}}},
        {"  F1  ", one(F1)},
        // What is refused.
        {"", refused}, {" ", refused}, {"F0", refused}, {"F36", refused}, {"F1.0", refused}, {"F+1", refused},
        {"Frobnicate", refused}, {"Nothing", refused}, {"Ctrl+", refused}, {"Ctrl + Z", refused},
        {"Ctrl+ Shift+A", refused}, {"Ctrl+Foo+A", refused}, {"a+", refused}, {"A+B", refused}, {"+a", refused},
        {"a,b", refused}, {"F1,F2", refused}, {"Ctrl+,a", refused}, {"F1, ", refused}, {"F1, , F2", refused},
        {"Ctrl+,, Shift+,", std::vector<KeyChord>{{',', ctrl}, {',', shift}}}, {"Space ", one(Space)}, {"Left Ctrl", refused}, {"AltGr", refused},
        {"Super", refused}, {"Ctrl", refused},
    };
}

}  // namespace minaris::script::cases
