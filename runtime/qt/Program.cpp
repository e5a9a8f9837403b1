#include "runtime/qt/Program.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QStyleFactory>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "runtime/HandlerDirectory.h"
#include "runtime/RuntimeError.h"
#include "runtime/qt/DisplayCheck.h"
#include "runtime/qt/ExportedHandlers.h"
#include "runtime/qt/MessageBoxes.h"
#include "runtime/qt/QtPlatform.h"
#include "runtime/qt/drawing/Fonts.h"
#include "runtime/qt/text/ShownText.h"

namespace minaris {

namespace {

// The program's icon, every size built into the program as the pixels that
// its picture decodes to, :/icons/SIZExSIZE/NAME.argb (ARGB32, row after row).
// Neither the desktop's icon theme is read nor a picture decoded on the way to
// the first paint: the installed theme icon, which docks find through the
// desktop entry, is drawn from the same pictures.
QIcon programIcon(const QString& name)
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QResource pixels(QStringLiteral(":/icons/%1x%1/%2.argb").arg(size).arg(name));
        if (!pixels.isValid() || pixels.size() != qint64(size) * size * 4)
            continue;
        // Resource data need not be aligned for pixels: copied into an image
        // of its own.
        QImage image(size, size, QImage::Format_ARGB32);
        std::memcpy(image.bits(), pixels.data(), std::size_t(pixels.size()));
        icon.addPixmap(QPixmap::fromImage(std::move(image)));
    }
    return icon;
}

// Everything after the application is made: the style, the icon, the window
// and the main program; the exit code.
int runOnApplication(int argc, char** argv, ProgramSetup& setup, const FormLoader& loadForm,
                     const MainProgram& mainProgram)
{
    const ProgramIdentity* identity = setup.identity;
    if (identity) {
        if (std::optional<int> exitCode = refuseLeftoverArguments(argc, argv, *identity, stderr))
            return *exitCode;
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Window managers and task bars show it (_NET_WM_ICON on X11); a Wayland
    // compositor takes the icon from the desktop entry the app id names.
    if (identity)
        QApplication::setWindowIcon(programIcon(QString::fromStdString(identity->desktopFileName)));
    installFontSubstitutions();

    Clock systemClock;
    MessageBoxes messageBoxes;
    ExportedHandlers handlers;
    Clock& clock = setup.clock ? *setup.clock : systemClock;
    MessageSink& messages = setup.messages ? *setup.messages : messageBoxes;
    FormsRuntime runtime(qtPlatform(), clock, messages, handlers);
    return runMainProgram(runtime, messages, qtTranslations(), setup, loadForm, mainProgram);
}

}  // namespace

int runProgram(int argc, char** argv, ProgramSetup& setup, const FormLoader& loadForm, const MainProgram& mainProgram)
{
    const ProgramIdentity* identity = setup.identity;
    if (identity) {
        if (std::optional<int> exitCode = readProgramCommandLine(argc, argv, *identity, qtTranslations()))
            return *exitCode;
        // Without a display Qt would abort; a wrong argument is still told as
        // it is with one.
        if (std::optional<std::string> missing = missingDisplay(argc, argv)) {
            if (std::optional<int> exitCode = refuseLeftoverArgumentsWithoutDisplay(argc, argv, *identity))
                return *exitCode;
            std::fprintf(stderr, "%s: %s\n", identity->name.c_str(), missing->c_str());
            return 1;
        }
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
    const int exitCode = runOnApplication(argc, argv, setup, loadForm, mainProgram);
    if (setup.atEnd)
        setup.atEnd();
    // Qt's Wayland client can deadlock while it takes its connection down: the
    // main thread may have handed the event thread a read that the event
    // thread, told to stop before it woke, never makes nor cancels, and the
    // frame-callback thread then waits for that read for ever while Qt waits
    // for the thread. The program's work is done and written out here; the
    // compositor lets go of a client's windows when its connection closes.
    if (application && QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::fflush(nullptr);
        std::_Exit(exitCode);
    }
    return exitCode;
}

}  // namespace minaris
