// A composed text in the program's own language: the pattern's Japanese with
// its arguments, plain or composed in turn, and its count in place.
#include "runtime/text/ComposedText.h"

#include <gtest/gtest.h>

#include "runtime/text/Utf8Text.h"
#include "tests/runtime/text/ComposedTexts.h"

namespace minaris::test {
namespace {

TEST(ComposedText, JapaneseHasTheArgumentsInPlace)
{
    struct Row {
        const char* name;
        ComposedText text;
        const char* japanese;  // UTF-8
    };
    const Row rows[] = {
        {"literal", ComposedText::shownAsIs(textFromUtf8("２ 1 8")), "２ 1 8"},
        {"no arguments", composed("問題作成"), "問題作成"},
        {"count", composed("あと %n 手で揃います。", {}, 12), "あと 12 手で揃います。"},
        {"arguments in their order",
         composed("%2、%1", {ComposedText::shownAsIs("A"), ComposedText::shownAsIs("B")}), "B、A"},
        {"a composed argument",
         composed("%1、%2", {composed("新しい問題"), ComposedText::shownAsIs("2 1 8")}), "新しい問題、2 1 8"},
        // A marker without its argument or count stays as written.
        {"missing argument", composed("%1 と %2", {ComposedText::shownAsIs("x")}), "x と %2"},
        {"no count", composed("%n 手"), "%n 手"},
        {"percent at the end", composed("100%"), "100%"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(japaneseText(row.text), textFromUtf8(row.japanese)) << row.name;
}

}  // namespace
}  // namespace minaris::test
