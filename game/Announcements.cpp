// What a screen reader is told after each event that the main loop handles:
// the new board and the count after a move, the count and the solved message
// when the move solves the board, the answer, the new board after a new
// problem or a restart. Short, as a player's ear wants it; the labels change
// as ever, and these texts show nowhere.
#include "game/MainModule.h"
#include "runtime/text/BasicText.h"
#include "runtime/text/Utf8Text.h"

namespace minaris {

namespace {

Text withoutBlanks(const Text& text)
{
    Text trimmed = text;
    while (!trimmed.empty() && trimmed.front() == ' ')
        trimmed.erase(trimmed.begin());
    return trimmed;
}

}  // namespace

Text spacedDigits(std::string_view digits)
{
    Text spaced;
    for (char digit : digits) {
        if (!spaced.empty())
            spaced += ' ';
        spaced += digit;
    }
    return spaced;
}

Text MainModule::spokenBoard() const
{
    std::string digits;
    for (int i = 1; i <= 9; ++i)
        digits += char('0' + BOARD(i));
    return spacedDigits(digits);
}

Text MainModule::spokenCount() const { return textFromUtf8("変換回数 ") + withoutBlanks(numberText(MOVES)); }

Text MainModule::moveNews(const char* lead) const
{
    const Text start = lead ? textFromUtf8(lead) + textFromUtf8("、") : Text();
    if (boardIsSolved())
        return start + spokenCount() + textFromUtf8("、正解です");
    return start + spokenBoard() + textFromUtf8("、") + spokenCount();
}

Text MainModule::problemNews(const char* lead) const { return textFromUtf8(lead) + textFromUtf8("、") + spokenBoard(); }

Text MainModule::answerNews() const
{
    // However long the problem's scramble, the ear gets its start.
    constexpr std::size_t spokenMoves = 40;
    const Text& answer = ANSWER_ORDER;
    const std::size_t moves = answer.size();
    Text news = textFromUtf8("解答 ") + withoutBlanks(numberText(float(moves))) + textFromUtf8(" 手");
    if (moves == 0)
        return news;
    news += textFromUtf8("、");
    if (moves > spokenMoves)
        news += textFromUtf8("最初の ") + withoutBlanks(numberText(float(spokenMoves))) + textFromUtf8(" 手 ");
    return news + spacedDigits(std::string_view(answer).substr(0, spokenMoves));
}

}  // namespace minaris
