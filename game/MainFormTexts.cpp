#include "game/MainFormTexts.h"

namespace minaris {

namespace {

constexpr TranslatableText texts[] = {
    // The window's title and the title label.
    MINARIS_TR("MainForm", "ミナリス"),
    MINARIS_TR("MainForm", "ミナリス　2003/02/10"),
    // The positions above the board, the same in every language.
    MINARIS_TR("MainForm", "１  2  3  4  5  6  7  8  9"),
    // The buttons.
    MINARIS_TR("MainForm", "Ｆ１"),
    MINARIS_TR("MainForm", "Ｆ２"),
    MINARIS_TR("MainForm", "Ｆ３"),
    MINARIS_TR("MainForm", "Ｆ４"),
    MINARIS_TR("MainForm", "Ｆ５"),
    MINARIS_TR("MainForm", "問題作成"),
    MINARIS_TR("MainForm", "解答"),
    MINARIS_TR("MainForm", "やり直し"),
    // The labels' captions.
    MINARIS_TR("MainForm", "変換回数"),
    MINARIS_TR("MainForm", " 操作順序"),
    // What the module writes into TEXT17 when the board is solved: the count
    // of moves, then the word.
    MINARIS_TR("MainForm", " %1   正解です"),
};

constexpr TranslatableText gameTexts[] = {
    // The hint and the shortest solution, their numbers as digits.
    MINARIS_TR_N("Minaris", "あと %1 手で揃います。次は Ｆ%2"),
    MINARIS_TR_N("Minaris", "最短 %1 手: %2"),
    // The parts of the news and of the board read out, one by one.
    MINARIS_TR("Minaris", "盤面 %1"),
    MINARIS_TR("Minaris", "正解です"),
    MINARIS_TR("Minaris", "元に戻す"),
    MINARIS_TR("Minaris", "再実行"),
    MINARIS_TR("Minaris", "新しい問題"),
    MINARIS_TR("Minaris", "最初の %1 手 %2"),
};

}  // namespace

std::span<const TranslatableText> mainFormTexts() { return texts; }
std::span<const TranslatableText> gameTextsAsBytes() { return gameTexts; }

}  // namespace minaris
