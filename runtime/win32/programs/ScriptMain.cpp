// minaris-script.exe: the game with its input taken from a script on
// standard input instead of a person, and what it shows written to standard
// output, line for line what the desktop's minaris-script writes.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "game/GameRun.h"
#include "game/MainFormLoading.h"
#include "runtime/DesktopLanguage.h"
#include "runtime/win32/Program.h"
#include "runtime/win32/Translations.h"
#include "runtime/win32/WideText.h"
#include "runtime/win32/Win32Platform.h"
#include "runtime/win32/programs/Win32ScriptTarget.h"
#include "tools/script/ScriptDriver.h"
#include "tools/script/ScriptOptions.h"

namespace {

std::optional<std::string> readFile(const std::string& path)
{
    std::FILE* file = _wfopen(minaris::win32::wideFromUtf8(path).c_str(), L"rb");
    if (!file)
        return std::nullopt;
    std::string bytes;
    char buffer[65536];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        bytes.append(buffer, read);
    std::fclose(file);
    return bytes;
}

}  // namespace

int main()
{
    // The lines are bytes, as on every platform: no "\r" before each "\n".
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    minaris::win32::Arguments arguments = minaris::win32::commandLineArguments();
    const int argc = arguments.count();
    char** argv = arguments.pointers.data();

    // The options as every platform's driver takes them; the language and
    // --problem as the game takes them: the environment's language unless
    // --language names one.
    minaris::Translations& translations = minaris::win32::win32Translations();
    translations.useLanguage(minaris::languageFromEnvironment([](const char* name) { return std::getenv(name); }));
    std::optional<minaris::solver::Row> firstProblem;
    minaris::script::ScriptOptionHandlers handlers;
    handlers.useLanguage = [&translations](const std::string& language) { return translations.useLanguage(language); };
    handlers.takeProblem = [&firstProblem](std::string_view board) {
        return minaris::takeProblemOption(board, firstProblem);
    };
    handlers.readFile = readFile;
    minaris::script::ScriptOptions options;
    if (const std::optional<std::string> refusal =
            minaris::script::readScriptOptions(std::vector<std::string>(argv + 1, argv + argc), handlers, options)) {
        std::fprintf(stderr, "%s\n", refusal->c_str());
        return minaris::script::refusedExitCode;
    }

    std::string text;
    char buffer[65536];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, stdin)) > 0;)
        text.append(buffer, read);

    minaris::script::ParsedScript script = minaris::script::parseScript(minaris::script::scriptLines(text));
    if (!script.error.empty()) {
        std::fprintf(stderr, "%s\n", script.error.c_str());
        return minaris::script::refusedExitCode;
    }

    // Each line written as it is made, for a test that reads them as they come.
    const auto printed = [](std::string_view piece) {
        std::fwrite(piece.data(), 1, piece.size(), stdout);
        if (!piece.empty() && piece.back() == '\n')
            std::fflush(stdout);
    };
    const auto failed = [](std::string_view failure) {
        std::fprintf(stderr, "%.*s\n", int(failure.size()), failure.data());
    };
    minaris::Clock clock;
    minaris::RecordedMessages messages;
    minaris::script::ScriptDriver driver(std::move(script.steps), clock, messages, printed, failed);
    minaris::script::Win32ScriptTarget target;
    driver.applyLeadingClockSteps();

    minaris::win32::ProgramSetup setup;
    setup.clock = &clock;
    setup.messages = options.messageBoxes ? nullptr : &messages;
    setup.beforeMainProgram = [&driver, &target](minaris::FormsRuntime& runtime) {
        runtime.setIdleHook([&driver, &runtime, &target] { driver.runNextStep(runtime, target); });
        // A menu that a step opens holds the thread in its own loop: the
        // next steps are taken there.
        minaris::win32::setMenuIdleHook([&driver, &runtime, &target] { driver.runNextStep(runtime, target); });
    };
    setup.atEnd = [&driver] { driver.reportUndumpedMessages(); };
    minaris::win32::FormLoader loadForm = minaris::loadMainForm;
    if (options.formRecord) {
        loadForm = [&record = *options.formRecord](minaris::FormsRuntime& runtime) {
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(record.data());
            return minaris::loadMainFormRecord(std::span(bytes, record.size()), runtime);
        };
    }
    int programArgc = 1;
    return minaris::win32::runProgram(programArgc, argv, setup, loadForm, [&firstProblem](minaris::Services& services) {
        minaris::runGame(services, firstProblem);
    });
}
