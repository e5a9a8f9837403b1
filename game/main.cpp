// The game: the forms runtime builds the main form from the description carried
// in the program, then runs the main program of the module MAIN.
#include <optional>

#include "game/GameRun.h"
#include "game/MainFormLoading.h"
#include "runtime/qt/Program.h"
#include "runtime/text/TranslatableText.h"

namespace {

// What `minaris --help` prints, in Japanese mode; its English is in the
// translations. The manual page and the README say the same.
constexpr const char* usage =
    MINARIS_TR("CommandLine",
               "Usage: minaris [--help | --version] [--language ja|en] [--problem BOARD] [Qt options]\n"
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
               "  Shift+F10, Menu key    the window's menu (also on a right click): copy\n"
               "\n"
               "Options:\n"
               "  --help                 print this text\n"
               "  --version              print the version\n"
               "  --language ja|en       the window's texts in Japanese or in English; without\n"
               "                         it, the desktop's language (LANGUAGE, LC_ALL,\n"
               "                         LC_MESSAGES, LANG): Japanese for ja and the C\n"
               "                         locale, English for any other\n"
               "  --problem BOARD        start with this problem instead of a random one:\n"
               "                         its nine digits from left to right (218954367), as\n"
               "                         the game menu's 問題をコピー puts it on the clipboard,\n"
               "                         or with blanks between them as the window shows them\n"
               "Qt's own options (-platform, -style, -reverse, ...) work as in any Qt program.\n"
               "\n"
               "More in the README: README.md in the source, share/doc/minaris/README.md\n"
               "where the game is installed (/usr/share/doc/minaris from its Debian package).\n")
        .source;

}  // namespace

int main(int argc, char** argv)
{
    std::optional<minaris::solver::Row> firstProblem;
    minaris::ProgramIdentity identity{"minaris", MINARIS_VERSION, usage, MINARIS_APP_ID, {}};
    identity.options.push_back({"--problem", [&firstProblem](std::string_view board) {
                                    return minaris::takeProblemOption(board, firstProblem);
                                }});
    minaris::ProgramSetup setup;
    setup.identity = &identity;
    return minaris::runProgram(argc, argv, setup, minaris::loadMainForm, [&firstProblem](minaris::Services& services) {
        minaris::runGame(services, firstProblem);
    });
}
