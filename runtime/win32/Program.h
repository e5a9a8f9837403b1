#pragma once
// Running a program on the forms runtime on Windows: the command line read
// as the desktop's programs read it, the main window from its description,
// then the main program until the window is closed or a run-time error ends
// it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Clock.h"
#include "runtime/CommandLine.h"
#include "runtime/FormsRuntime.h"
#include "runtime/MessageSink.h"
#include "runtime/RuntimeError.h"

namespace minaris::win32 {

struct ProgramSetup {
    Clock* clock = nullptr;           // the system clock when not given
    MessageSink* messages = nullptr;  // message boxes on the screen when not given
    // Called once the main window is built, before the main program runs.
    std::function<void(FormsRuntime&)> beforeMainProgram;
    // The program's name, version, usage and options. Given, the command line
    // is read (--help, --version, --language, the program's own options,
    // nothing else).
    const ProgramIdentity* identity = nullptr;
    // Called once the program has ended: the caller's last output goes here.
    std::function<void()> atEnd;
};

// Builds the main window; returns the failure message (code page 932) when it cannot.
using FormLoader = std::function<std::optional<Text>(FormsRuntime&)>;
using MainProgram = std::function<void(Services&)>;

// The program's exit code: 0 when the main window was closed.
int runProgram(int argc, char** argv, ProgramSetup& setup, const FormLoader& loadForm, const MainProgram& mainProgram);

// "\nMAIN [line行]:エラー[number]": the text of a run-time error's message box.
std::string runtimeErrorText(const RuntimeError& error);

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
