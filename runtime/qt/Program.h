#pragma once
// Running a program on the forms runtime: the application, the main window
// from its description, then the main program until the window is closed or a
// run-time error ends it.
#include "runtime/ProgramRun.h"

namespace minaris {

// The program's exit code: 0 when the main window was closed. On a Wayland
// display the process ends with that code instead, without Qt's teardown of
// its connection, which can deadlock.
int runProgram(int argc, char** argv, ProgramSetup& setup, const FormLoader& loadForm, const MainProgram& mainProgram);

}  // namespace minaris
