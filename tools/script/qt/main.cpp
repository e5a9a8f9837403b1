// minaris-script: the game with its input taken from a script on standard
// input instead of a person, and what it shows written to standard output.
#include <QFile>
#include <QString>
#include <optional>
#include <string>

#include "runtime/qt/Program.h"
#include "runtime/qt/text/ShownText.h"
#include "tools/script/ScriptRun.h"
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

    minaris::script::ScriptPlatform platform;
    platform.translations = &minaris::qtTranslations();
    platform.readFile = [](const std::string& path) -> std::optional<std::string> {
        QFile file(QString::fromLocal8Bit(path));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll().toStdString();
    };
    platform.runProgram = minaris::runProgram;
    minaris::script::QtScriptTarget target;
    return minaris::script::runScriptDriver(argc, argv, platform, target);
}
