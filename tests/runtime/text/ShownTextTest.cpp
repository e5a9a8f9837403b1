// The program's texts as the player sees them: Japanese, the texts' own
// language, shows every text as it is; English finds a text whole or by its
// pattern of numbers, and leaves what it has no translation for alone.
#include "runtime/text/ShownText.h"

#include <gtest/gtest.h>

#include "runtime/text/Utf8Text.h"

namespace minaris::test {
namespace {

// Each test leaves the language as the others expect it.
class ShownTextTest : public ::testing::Test {
protected:
    void TearDown() override { useLanguage("ja"); }
};

struct Row {
    const char* text;  // UTF-8, as the program gives it
    const char* english;
};

const Row rows[] = {
    {"問題作成", "New puzzle"},
    {"Ｆ３", "F3"},
    {"元に戻す(&U)", "&Undo"},
    // The title's date is part of its text, found whole.
    {"ミナリス　2003/02/10", "Minaris  2003/02/10"},
    // Put together from words and numbers: found by the pattern, the
    // numbers put back, the plural chosen by the first.
    {" 7   正解です", " 7   Solved!"},
    {" 0   正解です", " 0   Solved!"},
    {"あと 1 手で揃います。次は Ｆ４", "1 move to go. Next: F4"},
    {"あと 12 手で揃います。次は Ｆ５", "12 moves to go. Next: F5"},
    {"最短 1 手: 3", "Shortest, 1 move: 3"},
    {"最短 6 手: 512452", "Shortest, 6 moves: 512452"},
    // News of parts joined by the list comma, part by part; a board spelt
    // out digit by digit is one number, left as it is.
    {"新しい問題、2 1 8 9 5 4 3 6 7", "New problem, 2 1 8 9 5 4 3 6 7"},
    {"元に戻す、4 3 2 1 5 6 7 8 9、変換回数 1", "Undo, 4 3 2 1 5 6 7 8 9, 1 move"},
    {"変換回数 7、正解です", "7 moves, solved"},
    {"解答 6 手、1 4 2 5 1 3", "Answer, 6 moves, 1 4 2 5 1 3"},
    {"ほかの言葉、2 1 8", "ほかの言葉、2 1 8"},
    // The game's data: boards, counts, orders, addresses.
    {"2 1 8 9 5 4 3 6 7 \r", "2 1 8 9 5 4 3 6 7 \r"},
    {" 6", " 6"},
    {"142513", "142513"},
    {"          ", "          "},
    {"", ""},
    {"１  2  3  4  5  6  7  8  9", "１  2  3  4  5  6  7  8  9"},
    // Words the catalogue does not have, alone or in a pattern.
    {"ほかの言葉", "ほかの言葉"},
    {"あと 3 歩", "あと 3 歩"},
};

TEST_F(ShownTextTest, JapaneseShowsEveryTextAsItIs)
{
    ASSERT_TRUE(useLanguage("ja"));
    EXPECT_EQ(languageInUse(), "ja");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(shownText(textFromUtf8(row.text)), QString::fromUtf8(row.text));
        EXPECT_EQ(shownText(QString::fromUtf8(row.text)), QString::fromUtf8(row.text));
    }
}

TEST_F(ShownTextTest, EnglishFindsTextsWholeOrByTheirNumbers)
{
    ASSERT_TRUE(useLanguage("en"));
    EXPECT_EQ(languageInUse(), "en");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(shownText(textFromUtf8(row.text)), QString::fromUtf8(row.english));
        EXPECT_EQ(shownText(QString::fromUtf8(row.text)), QString::fromUtf8(row.english));
    }
}

TEST_F(ShownTextTest, TextsLongerThanAnyMessageAreShownAsTheyAre)
{
    ASSERT_TRUE(useLanguage("en"));
    // An answer of thousands of moves that happens to end like a message.
    const Text longText = Text(5000, '1') + textFromUtf8("問題作成");
    EXPECT_EQ(shownText(longText), QString(5000, QLatin1Char('1')) + QString::fromUtf8("問題作成"));
}

TEST_F(ShownTextTest, AnUnknownLanguageChangesNothing)
{
    ASSERT_TRUE(useLanguage("en"));
    for (const char* code : {"fr", "", "EN", "english", "ja_JP"}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(useLanguage(code));
        EXPECT_EQ(languageInUse(), "en");
        EXPECT_EQ(shownText(textFromUtf8("解答")), QStringLiteral("Answer"));
    }
}

}  // namespace
}  // namespace minaris::test
