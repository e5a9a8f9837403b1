// minaris.exe: the game on Windows. The forms runtime builds the main form
// from the description carried in the program, then runs the main program of
// the module MAIN, as the desktop game does (game/main.cpp).
#include <optional>

#include "game/GameRun.h"
#include "game/MainFormLoading.h"
#include "runtime/win32/Program.h"
#include "runtime/win32/programs/GameUsage.h"

int main()
{
    minaris::win32::useParentConsole();
    minaris::win32::Arguments arguments = minaris::win32::commandLineArguments();
    int argc = arguments.count();
    char** argv = arguments.pointers.data();

    std::optional<minaris::solver::Row> firstProblem;
    minaris::ProgramIdentity identity{"minaris", MINARIS_VERSION, minaris::win32::gameUsage, "", {}};
    identity.options.push_back({"--problem", [&firstProblem](std::string_view board) {
                                    return minaris::takeProblemOption(board, firstProblem);
                                }});
    minaris::win32::ProgramSetup setup;
    setup.identity = &identity;
    return minaris::win32::runProgram(argc, argv, setup, minaris::loadMainForm,
                                      [&firstProblem](minaris::Services& services) {
                                          minaris::runGame(services, firstProblem);
                                      });
}
