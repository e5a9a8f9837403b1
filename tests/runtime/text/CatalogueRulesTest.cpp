// The catalogue's rules over a small table of its own: which form a count
// chooses and what stands in for a form the table lacks, a held text found
// whole, by its pattern of numbers and part by part of a list, and composed
// and marked texts. (Against Qt's translator over the real catalogue, the
// page's tests compare every message.)
#include "runtime/text/Catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tests/runtime/text/ComposedTexts.h"

namespace minaris::test {
namespace {

// A text longer than the rules translate, though the table has it.
const std::string longText(4097, 'a');

// Sorted by context and then source, as bytes, as the generator writes them.
const CatalogueMessage messages[] = {
    {"MainForm", longText.c_str(), {"long", nullptr}},
    {"MainForm", "問題作成", {"New puzzle", nullptr}},
    {"Minaris", "%1 手", {"%1 move", "%1 moves"}},
    {"Test", "あと %n 手", {"%n move left", "%n moves left"}},
    {"Test", "一つ", {"one form", nullptr}},
    {"Test", "空", {nullptr, "second only"}},
};
const Catalogue catalogue("en", messages);

// The texts are UTF-8 already: the code page plays no part here.
std::string asTheyAre(std::string_view bytes) { return std::string(bytes); }

TEST(CatalogueRules, TableIsInTheOrderLookedUp)
{
    const auto before = [](const CatalogueMessage& a, const CatalogueMessage& b) {
        return std::pair<std::string_view, std::string_view>(a.context, a.source) <
               std::pair<std::string_view, std::string_view>(b.context, b.source);
    };
    EXPECT_TRUE(std::is_sorted(std::begin(messages), std::end(messages), before));
    EXPECT_EQ(catalogue.language(), "en");
}

TEST(CatalogueRules, CountChoosesTheForm)
{
    struct Row {
        const char* context;
        const char* source;
        int n;
        std::optional<std::string_view> translation;
    };
    const Row rows[] = {
        {"Test", "あと %n 手", -1, "%n move left"},
        {"Test", "あと %n 手", 1, "%n move left"},
        {"Test", "あと %n 手", 0, "%n moves left"},
        {"Test", "あと %n 手", 2, "%n moves left"},
        // Without plural forms only one has a form.
        {"Test", "一つ", -1, "one form"},
        {"Test", "一つ", 1, "one form"},
        {"Test", "一つ", 2, std::nullopt},
        // An empty form is none.
        {"Test", "空", -1, std::nullopt},
        {"Test", "空", 3, "second only"},
        {"Test", "無い", -1, std::nullopt},
        {"MainForm", "一つ", -1, std::nullopt},
        {"Tes", "一つ", -1, std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(catalogue.translate(row.context, row.source, row.n), row.translation)
            << row.context << " " << row.source << " " << row.n;
}

TEST(CatalogueRules, HeldTextWholeByPatternAndByList)
{
    struct Row {
        std::string held;
        std::string shown;
    };
    const std::vector<Row> rows = {
        {"問題作成", "New puzzle"},
        {"未知", "未知"},
        {"", ""},
        {" \t\u3000", " \t\u3000"},
        {"3 手", "3 moves"},
        {"1 手", "1 move"},
        {"１ 手", "1 move"},  // full-width digits read as ASCII
        // Digits one blank apart are one number, which chooses no form.
        {"2 1 8 手", "2 1 8 move"},
        // Too large for an int: no form either.
        {"99999999999 手", "99999999999 move"},
        {"0000000000000000000002 手", "0000000000000000000002 moves"},
        // More numbers than a message has: a row of digits.
        {"1 手 2 手 3 手 4 手", "1 手 2 手 3 手 4 手"},
        {"問題作成、3 手、未知", "New puzzle, 3 moves, 未知"},
        {"未知、不明", "未知、不明"},
        {longText, longText},
    };
    for (const Row& row : rows)
        EXPECT_EQ(catalogue.shownHeldText(row.held, asTheyAre), row.shown) << row.held;
}

TEST(CatalogueRules, ComposedAndMarkedTexts)
{
    struct Row {
        const char* name;
        ComposedText text;
        const char* shown;
    };
    const Row rows[] = {
        {"count of one", composed("あと %n 手", {}, 1), "1 move left"},
        {"count of five", composed("あと %n 手", {}, 5), "5 moves left"},
        {"no form for the count, the one without", composed("一つ", {}, 2), "one form"},
        {"no form at all, the Japanese", composed("空", {}, 1), "空"},
        {"arguments of an untranslated pattern",
         composed("%2 と %1", {ComposedText::shownAsIs("x"), composed("一つ")}), "one form と x"},
        {"literal alone", ComposedText::shownAsIs("2 1 8"), "2 1 8"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(catalogue.shownComposed(row.text, asTheyAre), row.shown) << row.name;

    EXPECT_EQ(catalogue.shownMarked(MINARIS_TR("Test", "一つ")), "one form");
    EXPECT_EQ(catalogue.shownMarked(MINARIS_TR("Test", "空")), "空");
    EXPECT_EQ(catalogue.shownMarked(MINARIS_TR("Test", "無い %1")), "無い %1");
}

}  // namespace
}  // namespace minaris::test
