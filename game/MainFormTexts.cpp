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
    // The game menu.
    MINARIS_TR("Minaris", "ヒント(&H)"),
    MINARIS_TR("Minaris", "最短解答(&S)"),
    MINARIS_TR("Minaris", "盤面を読む(&B)"),
    MINARIS_TR("Minaris", "元に戻す(&U)"),
    MINARIS_TR("Minaris", "再実行(&R)"),
    MINARIS_TR("Minaris", "問題をコピー(&C)"),
    MINARIS_TR("Minaris", "遊び方(&P)"),
    // Its messages: the hint, the shortest solution, the board read out.
    MINARIS_TR("Minaris", "揃っています"),
    MINARIS_TR_N("Minaris", "あと %1 手で揃います。次は Ｆ%2"),
    MINARIS_TR_N("Minaris", "最短 %1 手: %2"),
    MINARIS_TR("Minaris", "盤面 %1"),
    MINARIS_TR("Minaris", "操作順序 %1"),
    MINARIS_TR("Minaris", "操作順序 なし"),
    MINARIS_TR("Minaris", "まだ揃っていません"),
    MINARIS_TR("Minaris",
               "目的: 1 から 9 の数字の並びを 1 2 3 4 5 6 7 8 9 の順に戻します。\n"
               "\n"
               "操作: ボタンはそれぞれ四つの位置の並びを逆にします。\n"
               "Ｆ１: 位置 1 から 4\n"
               "Ｆ２: 位置 2 から 5\n"
               "Ｆ３: 位置 5 から 8\n"
               "Ｆ４: 位置 6 から 9\n"
               "Ｆ５: 位置 8、9、1、2 (列の端から先頭へ回ります)\n"
               "\n"
               "ボタン:\n"
               "問題作成: 右の欄の回数だけ操作して新しい問題を作ります。\n"
               "解答: 問題を解く操作を押す順に表示します。\n"
               "やり直し: 問題を作ったときの並びに戻し、手を消します。\n"
               "\n"
               "キー:\n"
               "F1 から F5、数字キー 1 から 5 (回数の欄の外で): Ｆ１ から Ｆ５\n"
               "Ctrl+N: 問題作成 (回数の欄では Return も)\n"
               "Ctrl+Z、Ctrl+Y: 元に戻す、再実行\n"
               "F10 または Ctrl+右クリック: ゲームメニュー\n"
               "Shift+F10 または右クリック: ウィンドウのメニュー (コピー)\n"
               "\n"
               "ゲームメニュー: ヒント、最短解答、盤面を読む (盤面、手数、操作順序を一行で)、元に戻す、再実行、"
               "問題をコピー (問題の盤面を九つの数字でクリップボードへ)、遊び方。"),
    // The news' parts.
    MINARIS_TR_N("Minaris", "変換回数 %1"),
    MINARIS_TR("Minaris", "正解です"),
    MINARIS_TR("Minaris", "元に戻す"),
    MINARIS_TR("Minaris", "再実行"),
    MINARIS_TR("Minaris", "新しい問題"),
    MINARIS_TR_N("Minaris", "解答 %1 手"),
    MINARIS_TR("Minaris", "最初の %1 手 %2"),
};

}  // namespace

std::span<const TranslatableText> mainFormTexts() { return texts; }
std::span<const TranslatableText> gameTextsAsBytes() { return gameTexts; }

}  // namespace minaris
