// minaris-script: the game with its input taken from a script on standard
// input instead of a person, and what it shows written to standard output.
#include <QApplication>
#include <QTextStream>
#include <cstdio>

#include "forms/MainFormLoader.h"
#include "game/MainModule.h"
#include "runtime/Program.h"
#include "tools/script/ScriptDriver.h"

int main(int argc, char** argv)
{
    // Scripts run headless unless a platform is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QTextStream input(stdin);
    input.setEncoding(QStringConverter::Utf8);
    QStringList lines;
    for (QString line; input.readLineInto(&line);)
        lines << line;

    minaris::script::ParsedScript script = minaris::script::parseScript(lines);
    if (!script.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", script.error.toUtf8().constData());
        return 2;
    }

    minaris::script::ScriptClock clock;
    minaris::RecordedMessages messages;
    minaris::script::ScriptDriver driver(std::move(script.steps), clock, messages, stdout);
    driver.applyLeadingClockSteps();

    minaris::ProgramSetup setup;
    setup.clock = &clock;
    setup.messages = &messages;
    setup.beforeMainProgram = [&driver](minaris::FormsRuntime& runtime) {
        runtime.setIdleHook([&driver, &runtime] { driver.runNextStep(runtime); });
    };
    const int exitCode = minaris::runProgram(argc, argv, setup, minaris::forms::loadMainForm,
                                             [](minaris::Services& services) {
                                                 minaris::MainModule module(services);
                                                 module.run();
                                             });
    driver.reportUndumpedMessages();
    return exitCode;
}
