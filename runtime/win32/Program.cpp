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

// The source module of every run-time error: the game is one module.
constexpr const char* moduleName = "MAIN";

void replaceMarker(std::string& text, std::string_view marker, const std::string& value)
{
    if (const std::size_t at = text.find(marker); at != std::string::npos)
        text.replace(at, marker.size(), value);
}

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
    Clock& clock = setup.clock ? *setup.clock : systemClock;
    MessageSink& messages = setup.messages ? *setup.messages : messageBoxes;
    FormsRuntime runtime(win32Platform(), clock, messages, programHandlers());

    if (std::optional<Text> failure = loadForm(runtime)) {
        // The window was never shown: the box stands alone.
        messages.showError({programCaption(), shownText(formRecordContext, *failure)}, nullptr);
        return 1;
    }
    if (setup.beforeMainProgram)
        setup.beforeMainProgram(runtime);
    try {
        mainProgram(runtime);
    } catch (const ProgramEnd& end) {
        return end.exitCode;
    } catch (const RuntimeError& error) {
        messages.showError({programCaption(), runtimeErrorText(error)}, runtime.mainForm());
        return 1;
    }
    return 0;
}

}  // namespace

std::string runtimeErrorText(const RuntimeError& error)
{
    std::string text = shownText(MINARIS_TR("RuntimeError", "\n%1 [%2行]:エラー[%3]"));
    replaceMarker(text, "%1", moduleName);
    replaceMarker(text, "%2", std::to_string(error.line));
    replaceMarker(text, "%3", std::to_string(int(error.number)));
    return text;
}

int runProgram(int argc, char** argv, ProgramSetup& setup, const FormLoader& loadForm, const MainProgram& mainProgram)
{
    if (const ProgramIdentity* identity = setup.identity) {
        const ValueOptions options = takeValueOptions(argc, argv, *identity, win32Translations());
        if (std::optional<int> exitCode = answerInformationOption(argc, argv, *identity, win32Translations(), stdout))
            return *exitCode;
        if (std::optional<int> exitCode = takeProgramOptions(options, *identity, stderr))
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
    if (arguments.strings.empty())
        arguments.strings.push_back("minaris");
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
        if (leadsNowhere(STD_OUTPUT_HANDLE))
            std::freopen("CONOUT$", "w", stdout);
        if (leadsNowhere(STD_ERROR_HANDLE))
            std::freopen("CONOUT$", "w", stderr);
    }
    SetConsoleOutputCP(CP_UTF8);
}

}  // namespace minaris::win32
