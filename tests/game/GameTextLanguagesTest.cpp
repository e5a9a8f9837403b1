// The game's messages and news in English, as the runtime shows them when the
// game hands them over composed: the same English, byte for byte, that the
// same words give when they come as a control's bytes and are matched by
// their pattern, and the program's own Japanese in Japanese.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameText.h"
#include "runtime/qt/text/Cp932.h"
#include "runtime/qt/text/ShownText.h"
#include "runtime/text/Utf8Text.h"

namespace minaris::test {
namespace {

class GameTextLanguages : public ::testing::Test {
protected:
    void TearDown() override { useLanguage("ja"); }
};

ComposedText asIs(const char* utf8) { return ComposedText::shownAsIs(textFromUtf8(utf8)); }
ComposedText count(int n) { return composed(GameText::Count, {asIs(std::to_string(n).c_str())}, n); }
const char* const board = "2 1 8 9 5 4 3 6 7";

struct Row {
    ComposedText text;
    const char* english;
};

std::vector<Row> rows()
{
    return {
        {composed(GameText::Hint, {composed(GameText::ButtonF4)}, 1), "1 move to go. Next: F4"},
        {composed(GameText::Hint, {composed(GameText::ButtonF1)}, 12), "12 moves to go. Next: F1"},
        {composed(GameText::Shortest, {asIs("3")}, 1), "Shortest, 1 move: 3"},
        {composed(GameText::Shortest, {asIs("512452")}, 6), "Shortest, 6 moves: 512452"},
        {composed(GameText::BoardRead,
                  {asIs(board), count(0), composed(GameText::NoMoveOrder), composed(GameText::NotSolvedYet)}),
         "Board 2 1 8 9 5 4 3 6 7, 0 moves, nothing pressed yet, not solved yet"},
        {composed(GameText::BoardRead,
                  {asIs("1 2 3 4 5 6 7 8 9"), count(1), composed(GameText::MoveOrder, {asIs("1")}),
                   composed(GameText::SolvedInShortest, {asIs("1")}, 1)}),
         "Board 1 2 3 4 5 6 7 8 9, 1 move, pressed 1, solved in 1 move, the shortest"},
        // Alone, as the hint and the shortest solution say it of a solved board.
        {composed(GameText::AlreadySolved), "Already solved"},
        {composed(GameText::TwoParts, {asIs(board), count(1)}), "2 1 8 9 5 4 3 6 7, 1 move"},
        {composed(GameText::CountSolved, {count(7)}), "7 moves, solved"},
        {composed(GameText::Undone, {composed(GameText::TwoParts, {asIs(board), count(1)})}),
         "Undo, 2 1 8 9 5 4 3 6 7, 1 move"},
        {composed(GameText::Redone, {composed(GameText::CountSolved, {count(2)})}), "Redo, 2 moves, solved"},
        {composed(GameText::NewProblem, {asIs(board)}), "New puzzle, 2 1 8 9 5 4 3 6 7"},
        {composed(GameText::Retried, {asIs(board)}), "Retry, 2 1 8 9 5 4 3 6 7"},
        {composed(GameText::ProblemCopied, {asIs(board)}), "Puzzle copied, 2 1 8 9 5 4 3 6 7"},
        {composed(GameText::AnswerLength, {asIs("0")}, 0), "Answer, 0 moves"},
        {composed(GameText::TwoParts, {composed(GameText::AnswerLength, {asIs("6")}, 6), asIs("1 4 2 5 1 3")}),
         "Answer, 6 moves, 1 4 2 5 1 3"},
        {composed(GameText::TwoParts,
                  {composed(GameText::AnswerLength, {asIs("5000")}, 5000),
                   composed(GameText::FirstMoves, {asIs("1 4 2 5")}, 40)}),
         "Answer, 5000 moves, the first 40: 1 4 2 5"},
        {composed(GameText::UndoCommand), "&Undo"},
        {composed(GameText::RulesCommand), "How to &Play"},
    };
}

TEST_F(GameTextLanguages, EnglishIsTheSameComposedOrMatchedAndJapaneseIsTheProgramsOwn)
{
    for (const Row& row : rows()) {
        const Text japanese = japaneseText(row.text);
        SCOPED_TRACE(fromCp932(japanese).toStdString());
        ASSERT_TRUE(useLanguage("ja"));
        EXPECT_EQ(shownText(row.text), fromCp932(japanese));
        ASSERT_TRUE(useLanguage("en"));
        EXPECT_EQ(shownText(row.text), QString::fromUtf8(row.english));
        EXPECT_EQ(shownText(japanese), QString::fromUtf8(row.english));
    }
}

}  // namespace
}  // namespace minaris::test
