// minaris-script.exe: the game with its input taken from a script on
// standard input instead of a person, and what it shows written to standard
// output, line for line what the desktop's minaris-script writes.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "game/GameSession.h"
#include "game/GivenProblem.h"
#include "game/MainFormLoading.h"
#include "game/MainModule.h"
#include "runtime/DesktopLanguage.h"
#include "runtime/win32/Program.h"
#include "runtime/win32/Translations.h"
#include "runtime/win32/WideText.h"
#include "runtime/win32/Win32Platform.h"
#include "runtime/win32/programs/Win32ScriptTarget.h"
#include "tools/script/ScriptDriver.h"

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

    // --form FILE: that record in place of the program's own main form.
    // --message-boxes: message boxes shown on the screen as the game shows
    // them (a box waits until it is dismissed), instead of recorded and
    // dismissed. The language and --problem as the game takes them: the
    // environment's language unless --language names one.
    minaris::Translations& translations = minaris::win32::win32Translations();
    translations.useLanguage(minaris::languageFromEnvironment([](const char* name) { return std::getenv(name); }));
    std::optional<std::string> formRecord;
    std::optional<minaris::solver::Row> firstProblem;
    bool messageBoxes = false;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--message-boxes") == 0) {
            messageBoxes = true;
        } else if (std::strcmp(argv[i], "--form") == 0 && hasValue) {
            formRecord = readFile(argv[++i]);
            if (!formRecord) {
                std::fprintf(stderr, "cannot read the form record %s\n", argv[i]);
                return 2;
            }
        } else if (std::strcmp(argv[i], "--language") == 0 && hasValue) {
            if (!translations.useLanguage(argv[++i])) {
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
    setup.messages = messageBoxes ? nullptr : &messages;
    setup.beforeMainProgram = [&driver, &target](minaris::FormsRuntime& runtime) {
        runtime.setIdleHook([&driver, &runtime, &target] { driver.runNextStep(runtime, target); });
        // A menu that a step opens holds the thread in its own loop: the
        // next steps are taken there.
        minaris::win32::setMenuIdleHook([&driver, &runtime, &target] { driver.runNextStep(runtime, target); });
    };
    setup.atEnd = [&driver] { driver.reportUndumpedMessages(); };
    minaris::win32::FormLoader loadForm = minaris::loadMainForm;
    if (formRecord) {
        loadForm = [&formRecord](minaris::FormsRuntime& runtime) {
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(formRecord->data());
            return minaris::loadMainFormRecord(std::span(bytes, formRecord->size()), runtime);
        };
    }
    int programArgc = 1;
    return minaris::win32::runProgram(programArgc, argv, setup, loadForm, [&firstProblem](minaris::Services& services) {
        minaris::MainModule module(services);
        minaris::GameSession session(module, services);
        if (firstProblem)
            module.giveFirstProblem(*firstProblem);
        module.run();
    });
}
