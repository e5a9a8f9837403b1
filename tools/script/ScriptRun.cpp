#include "tools/script/ScriptRun.h"

#include <cstdio>
#include <cstdlib>
#include <span>
#include <utility>
#include <vector>

#include "game/GameRun.h"
#include "game/MainFormLoading.h"
#include "runtime/DesktopLanguage.h"
#include "runtime/platform/Translations.h"
#include "tools/script/ScriptDriver.h"
#include "tools/script/ScriptOptions.h"

namespace minaris::script {

int runScriptDriver(int argc, char** argv, const ScriptPlatform& platform, ScriptTarget& target)
{
    // The options as every platform's driver takes them; the language and
    // --problem as the game takes them: the environment's language unless
    // --language names one.
    Translations& translations = *platform.translations;
    translations.useLanguage(languageFromEnvironment([](const char* name) { return std::getenv(name); }));
    std::optional<solver::Row> firstProblem;
    ScriptOptionHandlers handlers;
    handlers.useLanguage = [&translations](const std::string& language) { return translations.useLanguage(language); };
    handlers.takeProblem = [&firstProblem](std::string_view board) { return takeProblemOption(board, firstProblem); };
    handlers.readFile = platform.readFile;
    ScriptOptions options;
    if (const std::optional<std::string> refusal =
            readScriptOptions(std::vector<std::string>(argv + 1, argv + argc), handlers, options)) {
        std::fprintf(stderr, "%s\n", refusal->c_str());
        return refusedExitCode;
    }

    std::string text;
    char buffer[65536];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, stdin)) > 0;)
        text.append(buffer, read);

    ParsedScript script = parseScript(scriptLines(text));
    if (!script.error.empty()) {
        std::fprintf(stderr, "%s\n", script.error.c_str());
        return refusedExitCode;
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
    Clock clock;
    RecordedMessages messages;
    ScriptDriver driver(std::move(script.steps), clock, messages, printed, failed);
    driver.applyLeadingClockSteps();

    ProgramSetup setup;
    setup.clock = &clock;
    setup.messages = options.messageBoxes ? nullptr : &messages;
    setup.beforeMainProgram = [&driver, &target, &platform](FormsRuntime& runtime) {
        auto takeNextStep = [&driver, &runtime, &target] { driver.runNextStep(runtime, target); };
        runtime.setIdleHook(takeNextStep);
        if (platform.alsoTakeStepsIn)
            platform.alsoTakeStepsIn(takeNextStep);
    };
    setup.atEnd = [&driver] { driver.reportUndumpedMessages(); };
    FormLoader loadForm = loadMainForm;
    if (options.formRecord) {
        loadForm = [&record = *options.formRecord](FormsRuntime& runtime) {
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(record.data());
            return loadMainFormRecord(std::span(bytes, record.size()), runtime);
        };
    }
    // The program sees no argument: the driver's options are not the game's.
    int programArgc = 1;
    return platform.runProgram(programArgc, argv, setup, loadForm,
                               [&firstProblem](Services& services) { runGame(services, firstProblem); });
}

}  // namespace minaris::script
