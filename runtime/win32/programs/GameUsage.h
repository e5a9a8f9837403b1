/*
 * Holds one command-line help text as a compile-time constant, so it can be had without a call, an
 * allocation or any set-up order. The text is passed through the translation macro under the
 * context "CommandLine", and just its source string is kept. What a reader of the constant gets is
 * therefore the untranslated text, with no context attached to look a translation up by.
 */
#pragma once
// What `minaris.exe --help` prints, in Japanese mode; its English is in the
// translations. It says what the desktop game's text says (game/main.cpp),
// less what only a Qt program has: the Windows program takes no toolkit
// options, and its README comes in its zip.
#include "runtime/text/TranslatableText.h"

namespace minaris::win32 {

// The adjacent literals join into one string and reach the macro as one argument; a comma between
// two of them would split it. Joining adds no line break, so each line needs its own "\n".
// Descriptions start after 25 columns: "  F1 ... F5" takes 11 and 14 blanks follow, and
// continuation lines open with 25 blanks. The left column is ASCII, so wide Japanese characters
// can't shift the alignment. The pointer refers to a literal and must not be freed.
inline constexpr const char* gameUsage =
    MINARIS_TR("CommandLine",
               "Usage: minaris.exe [--help | --version] [--language ja|en] [--problem BOARD]\n"
               "\n"
               "Minaris (ミナリス) is a puzzle game: the row of the digits 1 to 9 is scrambled,\n"
               "and you put it back in order with five operations, each reversing a run of\n"
               "four positions.\n"
               "\n"
               "Keys:\n"
               "  F1 ... F5              the operations Ｆ１ to Ｆ５\n"
               "  1 ... 5                the same, unless the focus is in the count box\n"
               "  Return                 in the count box: a new problem (問題作成)\n"
               "  Ctrl+N                 a new problem, wherever the focus is\n"
               "  Ctrl+L                 the focus in the count box, its count selected\n"
               "  F7, F8                 解答 (the answer) and やり直し (start the problem again)\n"
               "  Ctrl+Z                 take back the last move, new problem or やり直し\n"
               "  Ctrl+Y, Ctrl+Shift+Z   make it again\n"
               "  F10                    the game menu (also on a right click with Ctrl):\n"
               "                         hint, shortest solution, the board read out,\n"
               "                         解答, やり直し, undo, redo, problems 4, 8, 12 or 16\n"
               "                         moves from solved, copy the problem, how to play\n"
               "                         (遊び方)\n"
               "  Shift+F10, Menu key    the window's system menu (also Alt+Space and a right\n"
               "                         click): copy\n"
               "\n"
               "Options:\n"
               "  --help                 print this text\n"
               "  --version              print the version\n"
               "  --language ja|en       the window's texts in Japanese or in English; without\n"
               "                         it, the language that LANGUAGE, LC_ALL, LC_MESSAGES\n"
               "                         or LANG names: Japanese when none is set and for ja,\n"
               "                         English for any other\n"
               "  --problem BOARD        start with this problem instead of a random one:\n"
               "                         its nine digits from left to right (218954367), as\n"
               "                         the game menu's 問題をコピー puts it on the clipboard,\n"
               "                         or with blanks between them as the window shows them\n"
               "\n"
               "More in README.txt beside minaris.exe (README.md in the source).\n")
        .source;

}  // namespace minaris::win32
