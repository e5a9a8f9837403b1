#pragma once
// Running a program on the forms runtime on Windows: the command line read
// as the desktop's programs read it, the main window from its description,
// then the main program until the window is closed or a run-time error ends
// it.
#include <string>
#include <vector>

#include "runtime/ProgramRun.h"

namespace minaris::win32 {

using minaris::FormLoader;
using minaris::MainProgram;
using minaris::ProgramSetup;

// The program's exit code: 0 when the main window was closed.
int runProgram(int argc, char** argv, ProgramSetup& setup, const FormLoader& loadForm, const MainProgram& mainProgram);

// The program's command line, as UTF-8 arguments: argv's strings, with the
// pointers to them (and the null pointer after the last) in pointers.
struct Arguments {
    std::vector<std::string> strings;
    std::vector<char*> pointers;
    int count() const { return int(strings.size()); }
};
Arguments commandLineArguments();

// A window program's standard output and error go to the console it was
// started from, when they lead nowhere else; in UTF-8.
void useParentConsole();

}  // namespace minaris::win32
