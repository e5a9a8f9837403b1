// How much an edit box holds, as every platform's boxes measure it: bytes of
// code page 932 with a line's end as two, and an insertion cut to the room
// left at a whole character.
#include <gtest/gtest.h>

#include <string>

#include "runtime/controls/CaptionBound.h"
#include "runtime/controls/EditTextBound.h"

namespace minaris::test {
namespace {

TEST(EditTextBoundTest, KeptBytesCountLineEndsAsTwoAndEachCharacterAsCodePage932HasIt)
{
    const struct {
        std::u16string text;
        std::size_t bytes;
    } cases[] = {
        {u"", 0},
        {u"abc", 3},
        {u"a\nb", 4},                                     // CR LF
        {u"\u3042\u3044", 4},                             // hiragana: two each
        {u"\uFF71", 1},                                   // half-width katakana: one
        {u"\u00E9", 1},                                   // not in the code page: '?'
        {u"\U0001F600", 1},                               // outside the basic plane: one '?'
        {std::u16string(1, char16_t(0xD800)) + u"a", 2},  // a lone surrogate: '?'
        {u"1\u3042\n\uFF71", 6},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keptTextBytes(c.text), c.bytes) << std::string(c.text.begin(), c.text.end());
        std::size_t each = 0;
        for (std::size_t at = 0; at < c.text.size();) {
            const std::size_t units = characterUnits(c.text, at);
            each += keptCharacterBytes(std::u16string_view(c.text).substr(at, units));
            at += units;
        }
        EXPECT_EQ(each, c.bytes) << "character by character";
    }
}

TEST(EditTextBoundTest, AnInsertionIsCutAtAWholeCharacter)
{
    const struct {
        std::u16string text;
        std::size_t room;
        std::size_t units;
    } cases[] = {
        {u"abc", 0, 0},          {u"abc", 2, 2},
        {u"abc", 10, 3},         {u"\u3042\u3044", 3, 1},  // the second would be cut in half
        {u"\u3042\u3044", 1, 0}, {u"a\nb", 2, 1},          // a line's end takes two
        {u"a\nb", 3, 2},         {u"\U0001F600x", 1, 2},   // a pair stays whole
        {u"\U0001F600x", 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(unitsWithin(c.text, c.room), c.units) << "room " << c.room;
}

TEST(EditTextBoundTest, RoomLeftIsNoneWhenFullOrFuller)
{
    EXPECT_EQ(editRoomLeft(0, 0), mostCaptionBytes);
    EXPECT_EQ(editRoomLeft(100, 40), mostCaptionBytes - 60);
    EXPECT_EQ(editRoomLeft(mostCaptionBytes, 0), 0u);
    EXPECT_EQ(editRoomLeft(mostCaptionBytes + 50, 10), 0u);
    EXPECT_EQ(editRoomLeft(mostCaptionBytes + 50, 60), 10u);
}

// The plane's table, built from one conversion of the whole plane, gives
// each unit what converting it alone gives.
TEST(EditTextBoundTest, TwoByteTableAgreesWithEachCharacterAlone)
{
    const std::vector<std::uint8_t>& bits = twoByteUnits();
    ASSERT_EQ(bits.size(), 65536u / 8);
    int mismatches = 0;
    for (char32_t unit = 0; unit < 0x10000 && mismatches < 10; ++unit) {
        if (unit >= 0xD800 && unit <= 0xDFFF)
            continue;
        const char16_t one = char16_t(unit);
        const bool two = keptCharacterBytes(std::u16string_view(&one, 1)) == 2 && unit != u'\n';
        const bool inTable = (bits[unit / 8] >> (unit % 8)) & 1;
        if (two != inTable) {
            ++mismatches;
            ADD_FAILURE() << "U+" << std::hex << unsigned(unit) << (two ? " takes two bytes" : " takes one");
        }
    }
}

}  // namespace
}  // namespace minaris::test
