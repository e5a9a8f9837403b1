#include "game/GameUsage.h"

#include <utility>
#include <vector>

namespace minaris {

namespace {

// %1 the command, %2 the toolkit's options on the synopsis line, %3 the
// window menu's line, %4 the closing lines. The keys and the options are
// written as they are typed, in either language; the second column starts
// at the 26th place, a Japanese character taking two.
constexpr TranslatableText usage =
    MINARIS_TR("CommandLine",
               "使い方: %1 [--help | --version] [--language ja|en] [--problem BOARD]%2\n"
               "\n"
               "ミナリスは、ばらばらになった 1 から 9 の数字の並びを元の順に戻すパズルです。\n"
               "使える操作は五つで、どれも四つの位置の並びを逆にします。\n"
               "\n"
               "キー:\n"
               "  F1 ... F5              操作 Ｆ１ から Ｆ５\n"
               "  1 ... 5                同じ操作 (フォーカスが回数の欄にないとき)\n"
               "  Return                 回数の欄で: 新しい問題を作る (問題作成)\n"
               "  Ctrl+N                 新しい問題を作る (フォーカスがどこにあっても)\n"
               "  Ctrl+L                 回数の欄へ移り、回数を選んだ状態にする\n"
               "  F7, F8                 解答 (解き方を表示)、やり直し (問題を最初から)\n"
               "  Ctrl+Z                 最後の手、新しい問題、やり直しを元に戻す\n"
               "  Ctrl+Y, Ctrl+Shift+Z   元に戻したものをもう一度 (再実行)\n"
               "  F10                    ゲームメニュー (Ctrl を押しながらの右クリックでも):\n"
               "                         ヒント、最短解答、盤面を読む、解答、やり直し、\n"
               "                         元に戻す、再実行、最短 4・8・12・16 手の問題、\n"
               "                         問題をコピー、問題を貼り付け、遊び方\n"
               "                         「問題を貼り付け」はクリップボードの九つの数字を\n"
               "                         問題にします (数字の間に空白があっても構いません)。\n"
               "                         Web 版のページの ?problem= 付きのリンクも使えます\n"
               "%3\n"
               "\n"
               "オプション:\n"
               "  --help                 この説明を表示する\n"
               "  --version              版を表示する\n"
               "  --language ja|en       ウィンドウの文字を日本語または英語にする。指定が\n"
               "                         なければデスクトップの言語に従う (LANGUAGE、\n"
               "                         LC_ALL、LC_MESSAGES、LANG のうち最初に設定された\n"
               "                         もの): ja、C ロケール、未設定なら日本語、ほかは英語\n"
               "  --problem BOARD        無作為な問題の代わりに BOARD の問題で始める。\n"
               "                         BOARD は九つの数字を左から順に書いたもの\n"
               "                         (218954367) で、ゲームメニューの「問題をコピー」が\n"
               "                         クリップボードに写す形。ウィンドウの表示のように\n"
               "                         数字の間に空白をはさんでもよい\n"
               "%4");

ComposedText marked(const TranslatableText& text, std::vector<ComposedText> arguments = {})
{
    ComposedText composed;
    composed.pattern = text;
    composed.arguments = std::move(arguments);
    return composed;
}

}  // namespace

ComposedText gameUsage(const UsageParts& parts)
{
    return marked(usage,
                  {
                      ComposedText::shownAsIs(parts.command),
                      parts.toolkitSynopsis ? marked(*parts.toolkitSynopsis) : ComposedText::shownAsIs({}),
                      marked(parts.windowMenuKeys),
                      marked(parts.closing),
                  });
}

}  // namespace minaris
