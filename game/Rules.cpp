// How to play, as the game menu's 遊び方 shows it.
#include "game/MainModule.h"
#include "runtime/text/Utf8Text.h"

namespace minaris {

namespace {

// Holds the rules as one text with its own line breaks, which SHOW_RULES converts from UTF-8 and
// shows as a message.
constexpr const char* rules =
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
    "問題をコピー (問題の盤面を九つの数字でクリップボードへ)、遊び方。";

}  // namespace

void MainModule::SHOW_RULES()
{
    // Converted on the first call and kept for later ones, as the rules never change.
    static const Text text = textFromUtf8(rules);
    rt_.message(text);
    // Clears the menu's request code, so the main loop does not find it pending.
    REQUEST = 0;
}

}  // namespace minaris
