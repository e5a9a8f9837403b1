#include "runtime/qt/DisplayCheck.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <cstdio>
#include <string_view>
#include <vector>

#include "runtime/CommandLine.h"

namespace minaris {

namespace {

bool isSet(const char* variable) { return !qEnvironmentVariableIsEmpty(variable); }

// Qt takes its options with one dash or two.
bool isQtOption(std::string_view argument, std::string_view option)
{
    if (argument.starts_with("--"))
        argument.remove_prefix(1);
    return argument == option;
}

// The platform asked for on the command line, which wins over the
// environment's; empty when none is.
QByteArray platformAskedFor(int argc, char** argv)
{
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i) {
        if (isQtOption(argv[i], "-platform"))
            platform = argv[++i];
    }
    return platform;
}

bool displayOnCommandLine(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (isQtOption(argv[i], "-display"))
            return true;
    }
    return false;
}

// A Wayland client without WAYLAND_DISPLAY connects to wayland-0 in the
// runtime folder.
bool waylandDisplay()
{
    if (isSet("WAYLAND_DISPLAY") || isSet("WAYLAND_SOCKET"))
        return true;
    const QString runtimeFolder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtimeFolder.isEmpty() && QFileInfo::exists(QDir(runtimeFolder).filePath(QStringLiteral("wayland-0")));
}

}  // namespace

std::optional<std::string> missingDisplay(int argc, char** argv)
{
    const QByteArray platform = platformAskedFor(argc, argv);
    const bool x = isSet("DISPLAY") || displayOnCommandLine(argc, argv);
    if (platform.isEmpty()) {
        if (x || waylandDisplay())
            return std::nullopt;
        return "no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set";
    }
    // "wayland;xcb" tries each in turn; "xcb:option" gives the platform options.
    bool needsX = false;
    bool needsWayland = false;
    for (const QByteArray& entry : platform.split(';')) {
        const QByteArray name = entry.split(':').first().trimmed();
        if (name == "xcb") {
            needsX = true;
            if (x)
                return std::nullopt;
        } else if (name.startsWith("wayland")) {
            needsWayland = true;
            if (waylandDisplay())
                return std::nullopt;
        } else {
            return std::nullopt;  // a platform that needs no display named by these
        }
    }
    if (needsX && needsWayland)
        return "no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set";
    if (needsX)
        return "no X display to open the window on: DISPLAY is not set";
    return "no Wayland display to open the window on: WAYLAND_DISPLAY is not set";
}

std::optional<int> refuseLeftoverArgumentsWithoutDisplay(int argc, char** argv, const ProgramIdentity& identity)
{
    if (argc < 2)
        return std::nullopt;
    // The platform options name a platform that cannot start: they are left out,
    // and the offscreen platform reads the rest.
    std::vector<char*> arguments{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (isQtOption(argv[i], "-platform") && i + 1 < argc)
            ++i;
        else
            arguments.push_back(argv[i]);
    }
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication reader(count, arguments.data());
    return refuseLeftoverArguments(count, arguments.data(), identity, stderr);
}

}  // namespace minaris
