#pragma once
// Running a program on the forms runtime: the application, the main window
// from its description, then the main program until the window is closed or a
// run-time error ends it.
#include <QString>
#include <functional>
#include <optional>

#include "runtime/Clock.h"
#include "runtime/CommandLine.h"
#include "runtime/FormsRuntime.h"
#include "runtime/MessageSink.h"
#include "runtime/RuntimeError.h"

namespace minaris {

struct ProgramSetup {
    Clock* clock = nullptr;           // the system clock when not given
    MessageSink* messages = nullptr;  // message boxes on the screen when not given
    // Called once the main window is built, before the main program runs.
    std::function<void(FormsRuntime&)> beforeMainProgram;
    // The installed program's name, version, usage and options. Given, the
    // command line is read (--help, --version, --language, the program's own
    // options, Qt's options, nothing else) and the desktop learns which entry
    // the window belongs to; without it the command line is left to Qt alone.
    const ProgramIdentity* identity = nullptr;
    // Called once the program has ended, while the application still stands:
    // the caller's last output goes here, as on a Wayland display runProgram
    // ends the process itself instead of returning.
    std::function<void()> atEnd;
};

// Builds the main window; returns the failure message (code page 932) when it cannot.
using FormLoader = std::function<std::optional<Text>(FormsRuntime&)>;
using MainProgram = std::function<void(Services&)>;

// The program's exit code: 0 when the main window was closed. On a Wayland
// display the process ends with that code instead, without Qt's teardown of
// its connection, which can deadlock.
int runProgram(int argc, char** argv, ProgramSetup& setup, const FormLoader& loadForm, const MainProgram& mainProgram);

// "\nMAIN [line行]:エラー[number]": the text of a run-time error's message box.
QString runtimeErrorText(const RuntimeError& error);

}  // namespace minaris
