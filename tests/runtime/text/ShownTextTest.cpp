// The program's texts as the player sees them: Japanese, the texts' own
// language, shows every text as it is; English finds a text whole or by its
// pattern of numbers, and leaves what it has no translation for alone. A
// marked or composed text is translated as it was made, by its context and
// source, its arguments filled in afterwards.
#include "runtime/qt/text/ShownText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "runtime/qt/text/Cp932.h"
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
    {"あと 12 手で揃います。次は Ｆ5", "12 moves to go. Next: F5"},
    {"最短 1 手: 3", "Shortest, 1 move: 3"},
    {"最短 6 手: 512452", "Shortest, 6 moves: 512452"},
    // News of parts joined by the list comma, part by part; a board spelt
    // out digit by digit is one number, left as it is.
    {"新しい問題、2 1 8 9 5 4 3 6 7", "New puzzle, 2 1 8 9 5 4 3 6 7"},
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

ComposedText shownAsIs(const char* utf8) { return ComposedText::shownAsIs(textFromUtf8(utf8)); }

ComposedText composed(TranslatableText pattern, std::vector<ComposedText> arguments,
                      std::optional<int> count = std::nullopt)
{
    ComposedText text;
    text.pattern = pattern;
    text.arguments = std::move(arguments);
    text.count = count;
    return text;
}

struct ComposedRow {
    const char* what;
    ComposedText text;
    const char* japanese;
    const char* english;
};

std::vector<ComposedRow> composedRows()
{
    return {
        {"a plural pattern, its form chosen by the count",
         composed(MINARIS_TR_N("Minaris", "変換回数 %1"), {shownAsIs("1")}, 1), "変換回数 1", "1 move"},
        {"the other form", composed(MINARIS_TR_N("Minaris", "変換回数 %1"), {shownAsIs("7")}, 7), "変換回数 7",
         "7 moves"},
        {"two arguments in their places",
         composed(MINARIS_TR_N("Minaris", "あと %1 手で揃います。次は Ｆ%2"), {shownAsIs("12"), shownAsIs("5")}, 12),
         "あと 12 手で揃います。次は Ｆ5", "12 moves to go. Next: F5"},
        {"a composed argument translated in its own context",
         composed(MINARIS_TR("Minaris", "最初の %1 手 %2"),
                  {shownAsIs("3"), composed(MINARIS_TR("MainForm", "解答"), {})}, 3),
         "最初の 3 手 解答", "the first 3: Answer"},
        {"an argument's own percent signs are not markers",
         composed(MINARIS_TR_N("Minaris", "最短 %1 手: %2"), {shownAsIs("%2"), shownAsIs("%n")}, 2), "最短 %2 手: %n",
         "Shortest, %2 moves: %n"},
        {"a literal argument is shown as it is",
         composed(MINARIS_TR("Minaris", "操作順序 %1"), {shownAsIs("問題作成")}), "操作順序 問題作成",
         "pressed 問題作成"},
        {"a pattern the catalogue lacks is its Japanese, filled in",
         composed(MINARIS_TR_N("Test", "ほかの %n 個、%1"), {composed(MINARIS_TR("MainForm", "問題作成"), {})}, 4),
         "ほかの 4 個、問題作成", "ほかの 4 個、New puzzle"},
        {"a context that does not hold the source", composed(MINARIS_TR("SystemMenu", "問題作成"), {}), "問題作成",
         "問題作成"},
        {"a literal alone", shownAsIs("2 1 8 9 5 4 3 6 7"), "2 1 8 9 5 4 3 6 7", "2 1 8 9 5 4 3 6 7"},
    };
}

TEST_F(ShownTextTest, ComposedTextsAreTranslatedAsTheyWereMade)
{
    for (const char* language : {"ja", "en"}) {
        ASSERT_TRUE(useLanguage(language));
        for (const ComposedRow& row : composedRows()) {
            SCOPED_TRACE(std::string(language) + ": " + row.what);
            const bool english = std::string_view(language) == "en";
            EXPECT_EQ(shownText(row.text), QString::fromUtf8(english ? row.english : row.japanese));
            // Japanese is byte for byte the text the program makes.
            if (!english) {
                EXPECT_EQ(shownText(row.text), fromCp932(japaneseText(row.text)));
            }
        }
    }
}

TEST_F(ShownTextTest, MarkedTextsAreFoundByTheirContext)
{
    struct Row {
        TranslatableText text;
        std::optional<int> count;
        const char* english;
    };
    const Row rows[] = {
        {MINARIS_TR("SystemMenu", "閉じる(&C)"), std::nullopt, "&Close"},
        {MINARIS_TR("FormRecord", "メモリが足りません"), std::nullopt, "Not enough memory"},
        // Its arguments are the caller's to fill in.
        {MINARIS_TR("RuntimeError", "\n%1 [%2行]:エラー[%3]"), std::nullopt, "\n%1 [line %2]: error [%3]"},
        {MINARIS_TR_N("Minaris", "解答 %1 手"), 1, "Answer, %1 move"},
        {MINARIS_TR_N("Minaris", "解答 %1 手"), 2, "Answer, %1 moves"},
        {MINARIS_TR_N("Test", "%n 手"), 2, "2 手"},
        {MINARIS_TR("Test", "閉じる(&C)"), std::nullopt, "閉じる(&C)"},
    };
    ASSERT_TRUE(useLanguage("en"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text.source);
        EXPECT_EQ(shownText(row.text, row.count), QString::fromUtf8(row.english));
    }
    EXPECT_EQ(shownText(formRecordContext, textFromUtf8("システムに異常があります")),
              QStringLiteral("Something is wrong with the system"));
    ASSERT_TRUE(useLanguage("ja"));
    EXPECT_EQ(shownText(MINARIS_TR("SystemMenu", "閉じる(&C)")), QString::fromUtf8("閉じる(&C)"));
    EXPECT_EQ(shownText(formRecordContext, textFromUtf8("システムに異常があります")),
              QString::fromUtf8("システムに異常があります"));
}

}  // namespace
}  // namespace minaris::test
