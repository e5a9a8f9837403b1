// minaris.exe: the game on Windows. The forms runtime builds the main form
// from the description carried in the program, then runs the main program of
// the module MAIN, as the desktop game does (game/main.cpp).
#include <optional>

#include "game/GameRun.h"
#include "game/GameUsage.h"
#include "game/MainFormLoading.h"
#include "runtime/text/TranslatableText.h"
#include "runtime/win32/Program.h"

namespace {

// What `minaris.exe --help` says that the desktop game's does not: it takes
// no toolkit options, its window has a system menu, and its README comes in
// its zip.
minaris::UsageParts usageParts()
{
    return {
        "minaris.exe",
        std::nullopt,
        MINARIS_TR("CommandLine",
                   "  Shift+F10, Menu key    ウィンドウのシステムメニュー: コピー\n"
                   "                         (Alt+Space や右クリックでも開きます)"),
        MINARIS_TR("CommandLine",
                   "\n"
                   "詳しいことは minaris.exe と同じフォルダーの README.txt にあります (ソースでは\n"
                   "README.md)。\n"),
    };
}

}  // namespace

int main()
{
    minaris::win32::useParentConsole();
    minaris::win32::Arguments arguments = minaris::win32::commandLineArguments();
    int argc = arguments.count();
    char** argv = arguments.pointers.data();

    std::optional<minaris::solver::Row> firstProblem;
    minaris::ProgramIdentity identity{"minaris", MINARIS_VERSION, minaris::gameUsage(usageParts()), "", {}};
    identity.options.push_back({"--problem", [&firstProblem](std::string_view board) {
                                    return minaris::takeProblemOption(board, firstProblem);
                                }});
    minaris::win32::ProgramSetup setup;
    setup.identity = &identity;
    return minaris::win32::runProgram(
        argc, argv, setup, minaris::loadMainForm,
        [&firstProblem](minaris::Services& services) { minaris::runGame(services, firstProblem); });
}
