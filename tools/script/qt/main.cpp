// minaris-script: the game with its input taken from a script on standard
// input instead of a person, and what it shows written to standard output.
#include <QApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "game/GameSession.h"
#include "game/GivenProblem.h"
#include "game/MainFormLoading.h"
#include "game/MainModule.h"
#include "runtime/DesktopLanguage.h"
#include "runtime/qt/Program.h"
#include "runtime/qt/text/ShownText.h"
#include "tools/script/ScriptDriver.h"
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

    // --form FILE: that record in place of the program's own main form.
    // --message-boxes: message boxes shown on the screen as the game shows
    // them, for a desktop's test to find (a box waits until it is dismissed),
    // instead of recorded and dismissed. The language and --problem as the
    // game takes them: the desktop's language unless --language names one.
    minaris::useLanguage(minaris::languageFromEnvironment([](const char* name) { return std::getenv(name); }));
    std::optional<QByteArray> formRecord;
    std::optional<minaris::solver::Row> firstProblem;
    bool messageBoxes = false;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--message-boxes") == 0) {
            messageBoxes = true;
        } else if (std::strcmp(argv[i], "--form") == 0 && hasValue) {
            QFile file(QString::fromLocal8Bit(argv[++i]));
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read the form record %s\n", argv[i]);
                return 2;
            }
            formRecord = file.readAll();
        } else if (std::strcmp(argv[i], "--language") == 0 && hasValue) {
            if (!minaris::useLanguage(argv[++i])) {
                std::fprintf(stderr, "unknown language '%s': --language takes ja or en\n", argv[i]);
                return 2;
            }
        } else if (std::strcmp(argv[i], "--problem") == 0 && hasValue) {
            const minaris::GivenProblem given = minaris::readProblemBoard(argv[++i]);
            if (!given.complaint.empty()) {
                std::fprintf(stderr, "%s\n", given.complaint.c_str());
                return 2;
            }
            firstProblem = given.row;
        } else {
            std::fprintf(stderr,
                         "usage: minaris-script [--form FILE] [--message-boxes] [--language ja|en] "
                         "[--problem BOARD] < script\n");
            return 2;
        }
    }

    std::string text;
    char buffer[65536];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, stdin)) > 0;)
        text.append(buffer, read);

    minaris::script::ParsedScript script = minaris::script::parseScript(minaris::script::scriptLines(text));
    if (!script.error.empty()) {
        std::fprintf(stderr, "%s\n", script.error.c_str());
        return 2;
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
    setup.messages = messageBoxes ? nullptr : &messages;
    setup.beforeMainProgram = [&driver, &target](minaris::FormsRuntime& runtime) {
        runtime.setIdleHook([&driver, &runtime, &target] { driver.runNextStep(runtime, target); });
    };
    setup.atEnd = [&driver] { driver.reportUndumpedMessages(); };
    minaris::FormLoader loadForm = minaris::loadMainForm;
    if (formRecord) {
        loadForm = [&formRecord](minaris::FormsRuntime& runtime) {
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(formRecord->constData());
            return minaris::loadMainFormRecord(std::span(bytes, std::size_t(formRecord->size())), runtime);
        };
    }
    int programArgc = 1;
    const int exitCode =
        minaris::runProgram(programArgc, argv, setup, loadForm, [&firstProblem](minaris::Services& services) {
            minaris::MainModule module(services);
            minaris::GameSession session(module, services);
            if (firstProblem)
                module.giveFirstProblem(*firstProblem);
            module.run();
        });
    return exitCode;
}
