// The game: the forms runtime builds the main form from the description carried
// in the program, then runs the main program of the module MAIN.
#include "forms/MainFormLoader.h"
#include "game/MainModule.h"
#include "runtime/Program.h"

int main(int argc, char** argv)
{
    minaris::ProgramSetup setup;
    return minaris::runProgram(argc, argv, setup, minaris::forms::loadMainForm,
                               [](minaris::Services& services) {
                                   minaris::MainModule module(services);
                                   module.run();
                               });
}
