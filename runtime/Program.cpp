#include "runtime/Program.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStyleFactory>
#include <cstdio>
#include <memory>

#include "runtime/text/ShownText.h"
#include "runtime/drawing/Fonts.h"
#include "runtime/HandlerDirectory.h"
#include "runtime/RuntimeError.h"

namespace minaris {

namespace {
// The source module of every run-time error: the game is one module.
constexpr const char* moduleName = "MAIN";
}

QString runtimeErrorText(const RuntimeError& error)
{
    return shownText(QStringLiteral("\n%1 [%2行]:エラー[%3]"))
        .arg(QLatin1String(moduleName))
        .arg(error.line)
        .arg(int(error.number));
}

int runProgram(int argc, char** argv, ProgramSetup& setup, const FormLoader& loadForm,
               const MainProgram& mainProgram)
{
    const ProgramIdentity* identity = setup.identity;
    if (identity) {
        const ValueOptions options = takeValueOptions(argc, argv, *identity);
        if (std::optional<int> exitCode = answerInformationOption(argc, argv, *identity, stdout))
            return *exitCode;
        if (std::optional<int> exitCode = takeProgramOptions(options, *identity, stderr))
            return *exitCode;
        // The window's class on X11 is the application's name, and on Wayland
        // its app id is the desktop file's name: both lead docks and task bars
        // to the desktop entry, and so to the game's icon.
        QCoreApplication::setApplicationName(QString::fromStdString(identity->name));
        QCoreApplication::setApplicationVersion(QString::fromStdString(identity->version));
        QGuiApplication::setDesktopFileName(QString::fromStdString(identity->desktopFileName));
    }
    std::unique_ptr<QApplication> application;
    if (!QApplication::instance())
        application = std::make_unique<QApplication>(argc, argv);
    if (identity) {
        if (std::optional<int> exitCode = refuseLeftoverArguments(argc, argv, *identity, stderr))
            return *exitCode;
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    installFontSubstitutions();

    Clock systemClock;
    MessageBoxes messageBoxes;
    ExportedHandlers handlers;
    Clock& clock = setup.clock ? *setup.clock : systemClock;
    MessageSink& messages = setup.messages ? *setup.messages : messageBoxes;
    FormsRuntime runtime(clock, messages, handlers);

    if (std::optional<Text> failure = loadForm(runtime)) {
        messages.showError({programCaption(), shownText(*failure)});
        return 1;
    }
    if (setup.beforeMainProgram)
        setup.beforeMainProgram(runtime);
    try {
        mainProgram(runtime);
    } catch (const ProgramEnd& end) {
        return end.exitCode;
    } catch (const RuntimeError& error) {
        messages.showError({programCaption(), runtimeErrorText(error)});
        return 1;
    }
    return 0;
}

}  // namespace minaris
