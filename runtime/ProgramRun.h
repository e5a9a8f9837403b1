#pragma once
// What every platform's program does around its toolkit: the command line
// read (--help, --version, --language and the program's own options), then,
// once the platform has made its runtime, the main window from its
// description and the main program until the window is closed or a run-time
// error ends it. Each platform's runProgram (runtime/qt/Program.h,
// runtime/win32/Program.h) puts its toolkit around these.
#include <functional>
#include <optional>
#include <string>

#include "runtime/Clock.h"
#include "runtime/CommandLine.h"
#include "runtime/FormsRuntime.h"
#include "runtime/MessageSink.h"
#include "runtime/RuntimeError.h"

namespace minaris {

class Translations;

struct ProgramSetup {
    Clock* clock = nullptr;           // the system clock when not given
    MessageSink* messages = nullptr;  // message boxes on the screen when not given
    // Called once the main window is built, before the main program runs.
    std::function<void(FormsRuntime&)> beforeMainProgram;
    // The program's name, version, usage and options. Given, the command line
    // is read (--help, --version, --language, the program's own options, the
    // toolkit's own where it has any, nothing else) and, on the desktop, the
    // desktop learns which entry the window belongs to; without it the
    // command line is left to the toolkit alone.
    const ProgramIdentity* identity = nullptr;
    // Called once the program has ended, while the toolkit still stands: the
    // caller's last output goes here (on a Wayland display the desktop's
    // runProgram ends the process itself instead of returning).
    std::function<void()> atEnd;
};

// Builds the main window; returns the failure message (code page 932) when it cannot.
using FormLoader = std::function<std::optional<Text>(FormsRuntime&)>;
using MainProgram = std::function<void(Services&)>;

// --language, --help, --version and the program's own options taken out of
// the command line, the rest left in argv: the exit code when the program
// ends here (it has answered --help or --version, or refused an option).
std::optional<int> readProgramCommandLine(int& argc, char** argv, const ProgramIdentity& identity,
                                          Translations& translations);

// "\nMAIN [line行]:エラー[number]": the text of a run-time error's message box,
// in the language in use.
std::string runtimeErrorText(const Translations& translations, const RuntimeError& error);

// The main window loaded on the runtime, setup.beforeMainProgram, then the
// main program; a description that cannot be loaded or a run-time error is
// told by a message box through messages. The exit code: the program's own
// when it ends the program, 0 when the main program returns, 1 on a failure.
int runMainProgram(FormsRuntime& runtime, MessageSink& messages, const Translations& translations,
                   ProgramSetup& setup, const FormLoader& loadForm, const MainProgram& mainProgram);

}  // namespace minaris
