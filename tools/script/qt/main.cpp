// minaris-script: the game with its input taken from a script on standard
// input instead of a person, and what it shows written to standard output.
#include <QApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "game/GameRun.h"
#include "game/MainFormLoading.h"
#include "runtime/DesktopLanguage.h"
#include "runtime/qt/Program.h"
#include "runtime/qt/text/ShownText.h"
#include "tools/script/ScriptDriver.h"
#include "tools/script/ScriptOptions.h"
#include "tools/script/qt/QtScriptTarget.h"

int main(int argc, char** argv)
{
    // Scripts run headless unless a platform is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The driver types its keys itself, as key events straight to the
    // widgets: an input method has no place between them. (Under a Wayland
    // compositor without a seat, Qt's text input would even look for the
    // seat's keyboard on every key and find none.)
    qputenv("QT_IM_MODULE", "none");

    // The options as every platform's driver takes them; the language and
    // --problem as the game takes them: the desktop's language unless
    // --language names one.
    minaris::useLanguage(minaris::languageFromEnvironment([](const char* name) { return std::getenv(name); }));
    std::optional<minaris::solver::Row> firstProblem;
    minaris::script::ScriptOptionHandlers handlers;
    handlers.useLanguage = [](const std::string& language) { return minaris::useLanguage(language); };
    handlers.takeProblem = [&firstProblem](std::string_view board) {
        return minaris::takeProblemOption(board, firstProblem);
    };
    handlers.readFile = [](const std::string& path) -> std::optional<std::string> {
        QFile file(QString::fromLocal8Bit(path));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll().toStdString();
    };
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

    // Each line printed as it is written, for a test that reads them as they come.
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
    minaris::script::QtScriptTarget target;
    driver.applyLeadingClockSteps();

    minaris::ProgramSetup setup;
    setup.clock = &clock;
    setup.messages = options.messageBoxes ? nullptr : &messages;
    setup.beforeMainProgram = [&driver, &target](minaris::FormsRuntime& runtime) {
        runtime.setIdleHook([&driver, &runtime, &target] { driver.runNextStep(runtime, target); });
    };
    setup.atEnd = [&driver] { driver.reportUndumpedMessages(); };
    minaris::FormLoader loadForm = minaris::loadMainForm;
    if (options.formRecord) {
        loadForm = [&record = *options.formRecord](minaris::FormsRuntime& runtime) {
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(record.data());
            return minaris::loadMainFormRecord(std::span(bytes, record.size()), runtime);
        };
    }
    int programArgc = 1;
    const int exitCode =
        minaris::runProgram(programArgc, argv, setup, loadForm, [&firstProblem](minaris::Services& services) {
            minaris::runGame(services, firstProblem);
        });
    return exitCode;
}
