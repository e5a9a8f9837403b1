// The game: the forms runtime builds the main form from the description carried
// in the program, then runs the main program of the module MAIN.
#include <optional>

#include "game/GameRun.h"
#include "game/GameUsage.h"
#include "game/MainFormLoading.h"
#include "runtime/qt/Program.h"
#include "runtime/text/TranslatableText.h"

namespace {

// What `minaris --help` says that the Windows program's does not: Qt's own
// options, the window's menu as the desktop opens it, the README where the
// game is installed. The manual page and the README say the same.
minaris::UsageParts usageParts()
{
    return {
        "minaris",
        MINARIS_TR("CommandLine", " [Qt のオプション]"),
        MINARIS_TR("CommandLine", "  Shift+F10, Menu key    ウィンドウのメニュー (右クリックでも): コピー"),
        MINARIS_TR("CommandLine",
                   "-platform、-style、-reverse などの Qt のオプションは、ほかの Qt のプログラムと\n"
                   "同じように使えます。\n"
                   "\n"
                   "詳しいことは README にあります: ソースでは README.md、インストールした\n"
                   "ゲームでは share/doc/minaris/README.md (Debian パッケージでは\n"
                   "/usr/share/doc/minaris)。\n"),
    };
}

}  // namespace

int main(int argc, char** argv)
{
    std::optional<minaris::solver::Row> firstProblem;
    minaris::ProgramIdentity identity{"minaris", MINARIS_VERSION, minaris::gameUsage(usageParts()), MINARIS_APP_ID, {}};
    identity.options.push_back({"--problem", [&firstProblem](std::string_view board) {
                                    return minaris::takeProblemOption(board, firstProblem);
                                }});
    minaris::ProgramSetup setup;
    setup.identity = &identity;
    return minaris::runProgram(argc, argv, setup, minaris::loadMainForm, [&firstProblem](minaris::Services& services) {
        minaris::runGame(services, firstProblem);
    });
}
