<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../runtime/win32/programs/GameMain.cpp" line="22"/>
        <source>  Shift+F10, Menu key    ウィンドウのシステムメニュー: コピー
                         (Alt+Space や右クリックでも開きます)</source>
        <translation>  Shift+F10, Menu key    the window&apos;s system menu (also Alt+Space and a right
                         click): copy</translation>
    </message>
    <message>
        <location filename="../runtime/win32/programs/GameMain.cpp" line="25"/>
        <source>
詳しいことは minaris.exe と同じフォルダーの README.txt にあります (ソースでは
README.md)。
</source>
        <translation>
More in README.txt beside minaris.exe (README.md in the source).
</translation>
    </message>
    <message>
        <location filename="../game/GameUsage.cpp" line="15"/>
        <source>使い方: %1 [--help | --version] [--language ja|en] [--problem BOARD]%2

ミナリスは、ばらばらになった 1 から 9 の数字の並びを元の順に戻すパズルです。
使える操作は五つで、どれも四つの位置の並びを逆にします。

キー:
  F1 ... F5              操作 Ｆ１ から Ｆ５
  1 ... 5                同じ操作 (フォーカスが回数の欄にないとき)
  Return                 回数の欄で: 新しい問題を作る (問題作成)
  Ctrl+N                 新しい問題を作る (フォーカスがどこにあっても)
  Ctrl+L                 回数の欄へ移り、回数を選んだ状態にする
  F7, F8                 解答 (解き方を表示)、やり直し (問題を最初から)
  Ctrl+Z                 最後の手、新しい問題、やり直しを元に戻す
  Ctrl+Y, Ctrl+Shift+Z   元に戻したものをもう一度 (再実行)
  F10                    ゲームメニュー (Ctrl を押しながらの右クリックでも):
                         ヒント、最短解答、盤面を読む、解答、やり直し、
                         元に戻す、再実行、最短 4・8・12・16 手の問題、
                         問題をコピー、問題を貼り付け、遊び方
                         「問題を貼り付け」はクリップボードの九つの数字を
                         問題にします (数字の間に空白があっても構いません)。
                         Web 版のページの ?problem= 付きのリンクも使えます
%3

オプション:
  --help                 この説明を表示する
  --version              版を表示する
  --language ja|en       ウィンドウの文字を日本語または英語にする。指定が
                         なければデスクトップの言語に従う (LANGUAGE、
                         LC_ALL、LC_MESSAGES、LANG のうち最初に設定された
                         もの): ja、C ロケール、未設定なら日本語、ほかは英語
  --problem BOARD        無作為な問題の代わりに BOARD の問題で始める。
                         BOARD は九つの数字を左から順に書いたもの
                         (218954367) で、ゲームメニューの「問題をコピー」が
                         クリップボードに写す形。ウィンドウの表示のように
                         数字の間に空白をはさんでもよい
%4</source>
        <translation>Usage: %1 [--help | --version] [--language ja|en] [--problem BOARD]%2

Minaris is a puzzle game: the row of the digits 1 to 9 is scrambled, and you
put it back in order with five operations, each reversing a run of four
positions.

Keys:
  F1 ... F5              the operations F1 to F5
  1 ... 5                the same, unless the focus is in the count box
  Return                 in the count box: a new puzzle (New puzzle)
  Ctrl+N                 a new puzzle, wherever the focus is
  Ctrl+L                 the focus in the count box, its count selected
  F7, F8                 Answer and Retry
  Ctrl+Z                 take back the last move, new puzzle or retry
  Ctrl+Y, Ctrl+Shift+Z   make it again
  F10                    the game menu (also on a right click with Ctrl):
                         hint, shortest solution, the board read out,
                         answer, retry, undo, redo, puzzles of 4, 8, 12 or
                         16 moves, copy the puzzle, paste a puzzle, how to
                         play
                         &quot;Paste puzzle&quot; takes the nine digits from the
                         clipboard, with or without blanks between them, or
                         a link to the web page with ?problem=
%3

Options:
  --help                 print this text
  --version              print the version
  --language ja|en       the window&apos;s texts in Japanese or in English; without
                         it, the desktop&apos;s language (LANGUAGE, LC_ALL,
                         LC_MESSAGES, LANG, the first one set): Japanese for
                         ja, the C locale and none set, English for any other
  --problem BOARD        start with this puzzle instead of a random one:
                         its nine digits from left to right (218954367), as
                         the game menu&apos;s &quot;Copy puzzle&quot; puts it on the
                         clipboard, or with blanks between them as the window
                         shows them
%4</translation>
    </message>
    <message>
        <location filename="../game/main.cpp" line="20"/>
        <source> [Qt のオプション]</source>
        <translation> [Qt options]</translation>
    </message>
    <message>
        <location filename="../game/main.cpp" line="21"/>
        <source>  Shift+F10, Menu key    ウィンドウのメニュー (右クリックでも): コピー</source>
        <translation>  Shift+F10, Menu key    the window&apos;s menu (also on a right click): copy</translation>
    </message>
    <message>
        <location filename="../game/main.cpp" line="22"/>
        <source>-platform、-style、-reverse などの Qt のオプションは、ほかの Qt のプログラムと
同じように使えます。

詳しいことは README にあります: ソースでは README.md、インストールした
ゲームでは share/doc/minaris/README.md (Debian パッケージでは
/usr/share/doc/minaris)。
</source>
        <translation>Qt&apos;s own options (-platform, -style, -reverse, ...) work as in any Qt program.

More in the README: README.md in the source, share/doc/minaris/README.md
where the game is installed (/usr/share/doc/minaris from its Debian package).
</translation>
    </message>
</context>
<context>
    <name>FormRecord</name>
    <message>
        <location filename="../forms/ReadFailure.cpp" line="14"/>
        <location filename="../forms/ReadFailure.cpp" line="21"/>
        <source>ウィンドウをオープンできません</source>
        <translation>Cannot open the window</translation>
    </message>
    <message>
        <location filename="../forms/ReadFailure.cpp" line="15"/>
        <source>リソースが見つかりません</source>
        <translation>A resource is missing</translation>
    </message>
    <message>
        <location filename="../forms/ReadFailure.cpp" line="16"/>
        <source>メモリが足りません</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <location filename="../forms/ReadFailure.cpp" line="17"/>
        <source>システムに異常があります</source>
        <translation>Something is wrong with the system</translation>
    </message>
    <message>
        <location filename="../forms/ReadFailure.cpp" line="18"/>
        <source>フォームデータがありません</source>
        <translation>There is no form data</translation>
    </message>
    <message>
        <location filename="../forms/ReadFailure.cpp" line="19"/>
        <source>メタファイルが作成できません</source>
        <translation>Cannot make the picture</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <location filename="../game/MainFormTexts.cpp" line="9"/>
        <source>ミナリス</source>
        <translation>Minaris</translation>
    </message>
    <message>
        <location filename="../game/MainFormTexts.cpp" line="10"/>
        <source>ミナリス&#x3000;2003/02/10</source>
        <translation>Minaris  2003/02/10</translation>
    </message>
    <message>
        <location filename="../game/MainFormTexts.cpp" line="14"/>
        <source>Ｆ１</source>
        <translation>F1</translation>
    </message>
    <message>
        <location filename="../game/MainFormTexts.cpp" line="15"/>
        <source>Ｆ２</source>
        <translation>F2</translation>
    </message>
    <message>
        <location filename="../game/MainFormTexts.cpp" line="16"/>
        <source>Ｆ３</source>
        <translation>F3</translation>
    </message>
    <message>
        <location filename="../game/MainFormTexts.cpp" line="17"/>
        <source>Ｆ４</source>
        <translation>F4</translation>
    </message>
    <message>
        <location filename="../game/MainFormTexts.cpp" line="18"/>
        <source>Ｆ５</source>
        <translation>F5</translation>
    </message>
    <message>
        <location filename="../game/MainFormTexts.cpp" line="19"/>
        <source>問題作成</source>
        <translation>New puzzle</translation>
    </message>
    <message>
        <location filename="../game/MainFormTexts.cpp" line="20"/>
        <source>解答</source>
        <translation>Answer</translation>
    </message>
    <message>
        <location filename="../game/MainFormTexts.cpp" line="21"/>
        <source>やり直し</source>
        <translation>Retry</translation>
    </message>
    <message>
        <location filename="../game/MainFormTexts.cpp" line="23"/>
        <source>変換回数</source>
        <translation>Moves</translation>
    </message>
    <message>
        <location filename="../game/MainFormTexts.cpp" line="24"/>
        <source> 操作順序</source>
        <translation> Your moves</translation>
    </message>
    <message>
        <location filename="../game/MainFormTexts.cpp" line="27"/>
        <source> %1   正解です</source>
        <translation> %1   Solved!</translation>
    </message>
    <message>
        <location filename="../game/MainFormSpeech.cpp" line="19"/>
        <source>1 番目から 4 番目を逆順にする</source>
        <translation>Reverses positions 1 to 4</translation>
    </message>
    <message>
        <location filename="../game/MainFormSpeech.cpp" line="20"/>
        <source>2 番目から 5 番目を逆順にする</source>
        <translation>Reverses positions 2 to 5</translation>
    </message>
    <message>
        <location filename="../game/MainFormSpeech.cpp" line="21"/>
        <source>5 番目から 8 番目を逆順にする</source>
        <translation>Reverses positions 5 to 8</translation>
    </message>
    <message>
        <location filename="../game/MainFormSpeech.cpp" line="22"/>
        <source>6 番目から 9 番目を逆順にする</source>
        <translation>Reverses positions 6 to 9</translation>
    </message>
    <message>
        <location filename="../game/MainFormSpeech.cpp" line="23"/>
        <source>8 番目、9 番目、1 番目、2 番目を逆順にする</source>
        <translation>Reverses positions 8, 9, 1 and 2</translation>
    </message>
    <message>
        <location filename="../game/MainFormSpeech.cpp" line="24"/>
        <source>問題の手数だけ無作為に操作して新しい問題を作る</source>
        <translation>Makes a new puzzle from as many random operations as the count says</translation>
    </message>
    <message>
        <location filename="../game/MainFormSpeech.cpp" line="25"/>
        <source>問題を解く操作を押す順に示す</source>
        <translation>Shows the operations that solve the puzzle, in the order to press them</translation>
    </message>
    <message>
        <location filename="../game/MainFormSpeech.cpp" line="26"/>
        <source>問題を作ったときの盤面に戻し、操作の記録を消す</source>
        <translation>Puts the puzzle back as it was made and clears the moves</translation>
    </message>
    <message>
        <location filename="../game/MainFormSpeech.cpp" line="27"/>
        <source>問題の手数</source>
        <translation>Number of operations</translation>
    </message>
    <message>
        <location filename="../game/MainFormSpeech.cpp" line="30"/>
        <source>位置</source>
        <translation>Positions</translation>
    </message>
    <message>
        <location filename="../game/MainFormSpeech.cpp" line="32"/>
        <source>4 手前</source>
        <translation>4 moves ago</translation>
    </message>
    <message>
        <location filename="../game/MainFormSpeech.cpp" line="33"/>
        <source>3 手前</source>
        <translation>3 moves ago</translation>
    </message>
    <message>
        <location filename="../game/MainFormSpeech.cpp" line="34"/>
        <source>2 手前</source>
        <translation>2 moves ago</translation>
    </message>
    <message>
        <location filename="../game/MainFormSpeech.cpp" line="35"/>
        <source>1 手前</source>
        <translation>1 move ago</translation>
    </message>
    <message>
        <location filename="../game/MainFormSpeech.cpp" line="36"/>
        <source>最新</source>
        <translation>Newest</translation>
    </message>
    <message>
        <location filename="../game/MainFormTexts.cpp" line="12"/>
        <source>１  2  3  4  5  6  7  8  9</source>
        <translation>１  2  3  4  5  6  7  8  9</translation>
    </message>
</context>
<context>
    <name>Minaris</name>
    <message>
        <location filename="../game/GameText.cpp" line="19"/>
        <source>ヒント(&amp;H)</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <location filename="../game/GameText.cpp" line="20"/>
        <source>最短解答(&amp;S)</source>
        <translation>&amp;Shortest solution</translation>
    </message>
    <message>
        <location filename="../game/GameText.cpp" line="23"/>
        <source>解答(&amp;A)</source>
        <translation>&amp;Answer</translation>
    </message>
    <message>
        <location filename="../game/GameText.cpp" line="24"/>
        <source>やり直し(&amp;T)</source>
        <translation>Re&amp;try</translation>
    </message>
    <message>
        <location filename="../game/GameText.cpp" line="25"/>
        <source>元に戻す(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <location filename="../game/GameText.cpp" line="26"/>
        <source>再実行(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message numerus="yes">
        <location filename="../game/GameText.cpp" line="29"/>
        <source>最短 %1 手の問題</source>
        <translation>
            <numerusform>Puzzle of %1 move</numerusform>
            <numerusform>Puzzle of %1 moves</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../game/GameText.cpp" line="30"/>
        <source>問題をコピー(&amp;C)</source>
        <translation>&amp;Copy puzzle</translation>
    </message>
    <message>
        <location filename="../game/GameText.cpp" line="31"/>
        <source>問題を貼り付け(&amp;V)</source>
        <translation>Paste pu&amp;zzle</translation>
    </message>
    <message>
        <location filename="../game/GameText.cpp" line="32"/>
        <source>遊び方(&amp;P)</source>
        <translation>How to &amp;Play</translation>
    </message>
    <message>
        <location filename="../game/GameText.cpp" line="34"/>
        <source>Ｆ１</source>
        <translation>F1</translation>
    </message>
    <message>
        <location filename="../game/GameText.cpp" line="35"/>
        <source>Ｆ２</source>
        <translation>F2</translation>
    </message>
    <message>
        <location filename="../game/GameText.cpp" line="36"/>
        <source>Ｆ３</source>
        <translation>F3</translation>
    </message>
    <message>
        <location filename="../game/GameText.cpp" line="37"/>
        <source>Ｆ４</source>
        <translation>F4</translation>
    </message>
    <message>
        <location filename="../game/GameText.cpp" line="38"/>
        <source>Ｆ５</source>
        <translation>F5</translation>
    </message>
    <message>
        <location filename="../game/GameText.cpp" line="40"/>
        <source>揃っています</source>
        <translation>Already solved</translation>
    </message>
    <message numerus="yes">
        <location filename="../game/GameText.cpp" line="42"/>
        <source>あと %n 手で揃います。次は %1</source>
        <translation>
            <numerusform>%n move to go. Next: %1</numerusform>
            <numerusform>%n moves to go. Next: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../game/GameText.cpp" line="45"/>
        <source>最短 %n 手: %1</source>
        <translation>
            <numerusform>Shortest, %n move: %1</numerusform>
            <numerusform>Shortest, %n moves: %1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../game/GameText.cpp" line="48"/>
        <source>盤面 %1、%2、%3、%4</source>
        <translation>Board %1, %2, %3, %4</translation>
    </message>
    <message>
        <location filename="../game/GameText.cpp" line="53"/>
        <source>目的: 1 から 9 の数字の並びを 1 2 3 4 5 6 7 8 9 の順に戻します。

操作: ボタンはそれぞれ四つの位置の並びを逆にします。
Ｆ１: 位置 1 から 4
Ｆ２: 位置 2 から 5
Ｆ３: 位置 5 から 8
Ｆ４: 位置 6 から 9
Ｆ５: 位置 8、9、1、2 (列の端から先頭へ回ります)

ボタン:
問題作成: 右の欄の回数だけ操作して新しい問題を作ります。
解答: 問題を解く操作を押す順に表示します。
やり直し: 問題を作ったときの並びに戻し、手を消します。
新しい問題もやり直しも、元に戻すで前の問題と手に戻せます。

キー:
F1 から F5、数字キー 1 から 5 (回数の欄の外で): Ｆ１ から Ｆ５
Ctrl+N: 問題作成 (回数の欄では Return も)
Ctrl+L: 回数の欄へ (回数を選んだ状態で)
F7、F8: 解答、やり直し
Ctrl+Z、Ctrl+Y: 元に戻す、再実行
F10 または Ctrl+右クリック: ゲームメニュー
Shift+F10 または右クリック: ウィンドウのメニュー (コピー)

ゲームメニュー: ヒント、最短解答、盤面を読む (盤面、手数、操作順序を一行で)、解答、やり直し、元に戻す、再実行、最短 4 手の問題、最短 8 手の問題、最短 12 手の問題、最短 16 手の問題 (ちょうどその手数で揃う問題)、問題をコピー (問題の盤面を九つの数字でクリップボードへ)、問題を貼り付け (クリップボードの九つの数字か、Web 版の ?problem= 付きのリンクを問題に)、遊び方。</source>
        <translation>Goal: put the row of the digits 1 to 9 back in the order 1 2 3 4 5 6 7 8 9.

Operations: each button reverses a run of four positions.
F1: positions 1 to 4
F2: positions 2 to 5
F3: positions 5 to 8
F4: positions 6 to 9
F5: positions 8, 9, 1, 2 (the run wraps round the end of the row)

Buttons:
New puzzle: makes a new puzzle from as many random operations as the box beside it says.
Answer: shows the operations that solve the puzzle, in the order to press them.
Retry: puts the puzzle back as it was made and clears your moves.
Undo takes a new puzzle or a retry back too, to the puzzle before and its moves.

Keys:
F1 to F5, the digit keys 1 to 5 (outside the count box): F1 to F5
Ctrl+N: New puzzle (Return too, in the count box)
Ctrl+L: to the count box (its count selected)
F7, F8: Answer, Retry
Ctrl+Z, Ctrl+Y: Undo, Redo
F10 or a right click with Ctrl: the game menu
Shift+F10 or a right click: the window&apos;s menu (copy)

Game menu: Hint, Shortest solution, Read the Board (the board, the count and your moves in one line), Answer, Retry, Undo, Redo, Puzzle of 4 moves, Puzzle of 8 moves, Puzzle of 12 moves, Puzzle of 16 moves (a puzzle solved in exactly that many moves and no fewer), Copy puzzle (the puzzle&apos;s board as nine digits on the clipboard), Paste puzzle (the nine digits on the clipboard, or a link of the web version with ?problem=, as the puzzle), How to Play.</translation>
    </message>
    <message>
        <location filename="../game/GameText.cpp" line="87"/>
        <source>%1、%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location filename="../game/GameText.cpp" line="89"/>
        <source>%1、正解です</source>
        <translation>%1, solved</translation>
    </message>
    <message numerus="yes">
        <location filename="../game/GameText.cpp" line="93"/>
        <source>最短の %1 手で正解</source>
        <translation>
            <numerusform>solved in %1 move, the shortest</numerusform>
            <numerusform>solved in %1 moves, the shortest</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../game/GameText.cpp" line="94"/>
        <source>最短 %2 手のところ %1 手で正解</source>
        <translation>
            <numerusform>solved in %1 move where the shortest takes %2</numerusform>
            <numerusform>solved in %1 moves where the shortest takes %2</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../game/GameText.cpp" line="96"/>
        <source>元に戻す、%1</source>
        <translation>Undo, %1</translation>
    </message>
    <message>
        <location filename="../game/GameText.cpp" line="97"/>
        <source>再実行、%1</source>
        <translation>Redo, %1</translation>
    </message>
    <message>
        <location filename="../game/GameText.cpp" line="99"/>
        <source>新しい問題、%1</source>
        <translation>New puzzle, %1</translation>
    </message>
    <message>
        <location filename="../game/GameText.cpp" line="103"/>
        <source>最初の問題、%1。F10 でゲームメニュー、F10 の後 B で盤面を読みます</source>
        <translation>First puzzle, %1. F10 opens the game menu; F10 then B reads the board</translation>
    </message>
    <message>
        <location filename="../game/GameText.cpp" line="104"/>
        <source>やり直し、%1</source>
        <translation>Retry, %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../game/GameText.cpp" line="108"/>
        <source>最初の %n 手 %1</source>
        <translation>
            <numerusform>the first %n: %1</numerusform>
            <numerusform>the first %n: %1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../game/GameText.cpp" line="110"/>
        <source>問題をコピーしました、%1</source>
        <translation>Puzzle copied, %1</translation>
    </message>
    <message>
        <location filename="../game/GameText.cpp" line="114"/>
        <source>クリップボードに問題がありません。問題は 1 から 9 の数字を一つずつ並べた九つの数字 (218954367) か、Web 版の ?problem= 付きのリンクです</source>
        <translation>The clipboard holds no puzzle. A puzzle is the nine digits 1 to 9, each once (218954367), or a link of the web version with ?problem=</translation>
    </message>
    <message>
        <location filename="../game/GameText.cpp" line="117"/>
        <source>クリップボードの %1 は問題になりません。操作では作れない並びです</source>
        <translation>%1 on the clipboard cannot be a puzzle: no operations make that order</translation>
    </message>
    <message>
        <location filename="../game/GameText.cpp" line="118"/>
        <source>クリップボードの %1 は揃った盤面で、問題になりません</source>
        <translation>%1 on the clipboard is the solved board, not a puzzle</translation>
    </message>
    <message numerus="yes">
        <location filename="../game/MainFormTexts.cpp" line="32"/>
        <source>あと %1 手で揃います。次は Ｆ%2</source>
        <translation>
            <numerusform>%1 move to go. Next: F%2</numerusform>
            <numerusform>%1 moves to go. Next: F%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../game/MainFormTexts.cpp" line="33"/>
        <source>最短 %1 手: %2</source>
        <translation>
            <numerusform>Shortest, %1 move: %2</numerusform>
            <numerusform>Shortest, %1 moves: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../game/GameText.cpp" line="85"/>
        <source>変換回数 %1</source>
        <translation>
            <numerusform>%1 move</numerusform>
            <numerusform>%1 moves</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../game/MainFormTexts.cpp" line="36"/>
        <source>正解です</source>
        <translation>solved</translation>
    </message>
    <message>
        <location filename="../game/MainFormTexts.cpp" line="37"/>
        <source>元に戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <location filename="../game/MainFormTexts.cpp" line="38"/>
        <source>再実行</source>
        <translation>Redo</translation>
    </message>
    <message>
        <location filename="../game/MainFormTexts.cpp" line="39"/>
        <source>新しい問題</source>
        <translation>New puzzle</translation>
    </message>
    <message numerus="yes">
        <location filename="../game/GameText.cpp" line="106"/>
        <source>解答 %1 手</source>
        <translation>
            <numerusform>Answer, %1 move</numerusform>
            <numerusform>Answer, %1 moves</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../game/MainFormTexts.cpp" line="40"/>
        <source>最初の %1 手 %2</source>
        <translation>the first %1: %2</translation>
    </message>
    <message>
        <location filename="../game/GameText.cpp" line="21"/>
        <source>盤面を読む(&amp;B)</source>
        <translation>Read the &amp;Board</translation>
    </message>
    <message>
        <location filename="../game/MainFormTexts.cpp" line="35"/>
        <source>盤面 %1</source>
        <translation>Board %1</translation>
    </message>
    <message>
        <location filename="../game/GameText.cpp" line="49"/>
        <source>操作順序 %1</source>
        <translation>pressed %1</translation>
    </message>
    <message>
        <location filename="../game/GameText.cpp" line="50"/>
        <source>操作順序 なし</source>
        <translation>nothing pressed yet</translation>
    </message>
    <message>
        <location filename="../game/GameText.cpp" line="51"/>
        <source>まだ揃っていません</source>
        <translation>not solved yet</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <location filename="../runtime/ProgramRun.cpp" line="36"/>
        <source>
%1 [%2行]:エラー[%3]</source>
        <translation>
%1 [line %2]: error [%3]</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <location filename="../runtime/SystemMenuItems.cpp" line="24"/>
        <location filename="../runtime/web/WebMain.cpp" line="78"/>
        <source>元のサイズに戻す(&amp;R)</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <location filename="../runtime/SystemMenuItems.cpp" line="25"/>
        <source>移動(&amp;M)</source>
        <translation>&amp;Move</translation>
    </message>
    <message>
        <location filename="../runtime/SystemMenuItems.cpp" line="26"/>
        <source>サイズ変更(&amp;S)</source>
        <translation>&amp;Size</translation>
    </message>
    <message>
        <location filename="../runtime/SystemMenuItems.cpp" line="27"/>
        <source>最小化(&amp;N)</source>
        <translation>Mi&amp;nimize</translation>
    </message>
    <message>
        <location filename="../runtime/SystemMenuItems.cpp" line="28"/>
        <source>最大化(&amp;X)</source>
        <translation>Ma&amp;ximize</translation>
    </message>
    <message>
        <location filename="../runtime/SystemMenuItems.cpp" line="30"/>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location filename="../runtime/SystemMenuItems.cpp" line="35"/>
        <source>コピー(&amp;Y)</source>
        <translation>Cop&amp;y</translation>
    </message>
    <message>
        <location filename="../runtime/SystemMenuItems.cpp" line="42"/>
        <source>テキスト(&amp;T)</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <location filename="../runtime/SystemMenuItems.cpp" line="43"/>
        <source>テキスト/グラフィック(&amp;M)</source>
        <translation>Text and &amp;Picture</translation>
    </message>
    <message>
        <location filename="../runtime/qt/SystemMenu.cpp" line="104"/>
        <location filename="../runtime/web/WebWindow.cpp" line="337"/>
        <source>システム メニュー</source>
        <translation>System menu</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <location filename="../runtime/web/WebMain.cpp" line="77"/>
        <source>ゲーム メニュー</source>
        <translation>Game menu</translation>
    </message>
    <message>
        <location filename="../runtime/web/WebMain.cpp" line="104"/>
        <source>ゲームを閉じました。ページを読み込み直すと、また遊べます。</source>
        <translation>The game is closed. Load the page again to play again.</translation>
    </message>
</context>
</TS>
