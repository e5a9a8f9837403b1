/*
 * Takes a forms program from its command line to its exit code. runProgram lets the command line
 * answer first, then runWindows readies the common controls, builds the runtime and stays in
 * runMainProgram until the program ends. commandLineArguments supplies pointers in the form
 * runProgram takes, and useParentConsole prepares the output streams.
 */
#include "runtime/win32/Program.h"

#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <cstdio>

#include "runtime/text/TextContexts.h"
#include "runtime/win32/MessageBoxes.h"
#include "runtime/win32/ProgramFileParts.h"
#include "runtime/win32/Translations.h"
#include "runtime/win32/WideText.h"
#include "runtime/win32/Win32Platform.h"

namespace minaris::win32 {

namespace {

int runWindows(int argc, char** argv, ProgramSetup& setup, const FormLoader& loadForm, const MainProgram& mainProgram)
{
    if (setup.identity) {
        if (std::optional<int> exitCode = refuseLeftoverArguments(argc, argv, *setup.identity, stderr))
            return *exitCode;
    }
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);

    Clock systemClock;
    MessageBoxes messageBoxes;
    // A clock or message sink in the setup replaces the local one. The locals are declared before
    // the runtime, so they outlive it.
    Clock& clock = setup.clock ? *setup.clock : systemClock;
    MessageSink& messages = setup.messages ? *setup.messages : messageBoxes;
    FormsRuntime runtime(win32Platform(), clock, messages, programHandlers());
    return runMainProgram(runtime, messages, win32Translations(), setup, loadForm, mainProgram);
}

}  // namespace

int runProgram(int argc, char** argv, ProgramSetup& setup, const FormLoader& loadForm, const MainProgram& mainProgram)
{
    // An exit code from here returns at once, without atEnd. Otherwise atEnd runs after runWindows
    // has returned and its runtime is gone.
    if (const ProgramIdentity* identity = setup.identity) {
        if (std::optional<int> exitCode = readProgramCommandLine(argc, argv, *identity, win32Translations()))
            return *exitCode;
    }
    const int exitCode = runWindows(argc, argv, setup, loadForm, mainProgram);
    if (setup.atEnd)
        setup.atEnd();
    return exitCode;
}

Arguments commandLineArguments()
{
    Arguments arguments;
    int count = 0;
    if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            arguments.strings.push_back(utf8FromWide(wide[i]));
        LocalFree(wide);
    }
    // The first argument exists even when the command line could not be split.
    if (arguments.strings.empty())
        arguments.strings.push_back("minaris");
    // Pointers are taken only once all strings are in, because a growing vector moves them. A copy
    // of the result would still point into the original's strings.
    for (std::string& argument : arguments.strings)
        arguments.pointers.push_back(argument.data());
    arguments.pointers.push_back(nullptr);
    return arguments;
}

void useParentConsole()
{
    auto leadsNowhere = [](DWORD which) {
        HANDLE handle = GetStdHandle(which);
        return !handle || handle == INVALID_HANDLE_VALUE || GetFileType(handle) == FILE_TYPE_UNKNOWN;
    };
    if ((leadsNowhere(STD_OUTPUT_HANDLE) || leadsNowhere(STD_ERROR_HANDLE)) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        // Each stream is tested again after attaching, so one that already leads to a file or pipe
        // keeps its target.
        if (leadsNowhere(STD_OUTPUT_HANDLE))
            std::freopen("CONOUT$", "w", stdout);
        if (leadsNowhere(STD_ERROR_HANDLE))
            std::freopen("CONOUT$", "w", stderr);
    }
    SetConsoleOutputCP(CP_UTF8);
}

}  // namespace minaris::win32
