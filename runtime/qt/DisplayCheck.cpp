#include "runtime/qt/DisplayCheck.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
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

// The X display named by -display, which wins over DISPLAY; empty when neither
// names one.
QByteArray xDisplayName(int argc, char** argv)
{
    QByteArray name = qgetenv("DISPLAY");
    for (int i = 1; i + 1 < argc; ++i) {
        if (isQtOption(argv[i], "-display"))
            name = argv[++i];
    }
    return name;
}

// A server that is gone leaves its socket file behind, and a name may point
// where no file is: only a connection tells whether anyone answers there.
// A connection that takes longer than a few seconds counts as no answer.
bool answers(int family, const sockaddr* address, socklen_t length)
{
    const int socketHandle = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socketHandle < 0)
        return false;
    bool connected = ::connect(socketHandle, address, length) == 0;
    if (!connected && errno == EINPROGRESS) {
        pollfd waiting{socketHandle, POLLOUT, 0};
        int error = 0;
        socklen_t errorLength = sizeof error;
        connected = ::poll(&waiting, 1, 3000) == 1 &&
            ::getsockopt(socketHandle, SOL_SOCKET, SO_ERROR, &error, &errorLength) == 0 && error == 0;
    }
    ::close(socketHandle);
    return connected;
}

// A local socket by its path; a path that starts with '@' names one in
// Linux's abstract namespace, where X servers listen as well.
bool localSocketAnswers(const QByteArray& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    socklen_t length = sizeof address;
    if (path.startsWith('@')) {
        address.sun_path[0] = '\0';
        length = socklen_t(offsetof(sockaddr_un, sun_path) + std::size_t(path.size()));
    }
    return answers(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), length);
}

bool tcpAnswers(const QByteArray& host, int port)
{
    addrinfo wanted{};
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.constData(), QByteArray::number(port).constData(), &wanted, &found) != 0)
        return false;
    bool any = false;
    for (const addrinfo* entry = found; entry && !any; entry = entry->ai_next)
        any = answers(entry->ai_family, entry->ai_addr, entry->ai_addrlen);
    ::freeaddrinfo(found);
    return any;
}

// Whether an X server answers at a display name, [protocol/][host]:number[.screen]:
// display N of this machine listens on the socket X11-unix/XN, of another
// host on TCP port 6000 + N.
bool xServerAnswers(const QByteArray& name)
{
    QByteArray hostPart = name.left(name.lastIndexOf(':'));
    const QByteArray numberPart = name.mid(name.lastIndexOf(':') + 1).split('.').first();
    bool isNumber = false;
    const int number = numberPart.toInt(&isNumber);
    if (name.lastIndexOf(':') < 0 || !isNumber || number < 0)
        return true;  // a name Qt's own reading may still know: it is left to Qt
    QByteArray protocol;
    if (const qsizetype slash = hostPart.indexOf('/'); slash >= 0) {
        protocol = hostPart.left(slash);
        hostPart = hostPart.mid(slash + 1);
    }
    if (hostPart.isEmpty() || hostPart == "unix" || protocol == "unix") {
        const QByteArray path = "/tmp/.X11-unix/X" + QByteArray::number(number);
        return localSocketAnswers(path) || localSocketAnswers('@' + path);
    }
    return tcpAnswers(hostPart, 6000 + number);
}

enum class Reach { unset, silent, answers };

struct Display {
    Reach reach = Reach::unset;
    QByteArray name;
};

Display xDisplay(int argc, char** argv)
{
    const QByteArray name = xDisplayName(argc, argv);
    if (name.isEmpty())
        return {};
    return {xServerAnswers(name) ? Reach::answers : Reach::silent, name};
}

// A Wayland client connects to the socket WAYLAND_DISPLAY names, a path or a
// name in the runtime folder, and without it to wayland-0 there. A socket
// handed over in WAYLAND_SOCKET is already connected.
Display waylandDisplay()
{
    if (isSet("WAYLAND_SOCKET"))
        return {Reach::answers, {}};
    const QByteArray named = qgetenv("WAYLAND_DISPLAY");
    const QByteArray name = named.isEmpty() ? QByteArray("wayland-0") : named;
    const QByteArray runtimeFolder = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray path = name.startsWith('/') || runtimeFolder.isEmpty() ? name : runtimeFolder + '/' + name;
    if (localSocketAnswers(path))
        return {Reach::answers, named};
    return {named.isEmpty() ? Reach::unset : Reach::silent, named};
}

std::string whyNot(const Display& x)
{
    if (x.reach == Reach::unset)
        return "DISPLAY is not set";
    return "no X server answers at DISPLAY '" + x.name.toStdString() + "'";
}

std::string whyNotWayland(const Display& wayland)
{
    if (wayland.reach == Reach::unset)
        return "WAYLAND_DISPLAY is not set";
    return "no compositor answers at WAYLAND_DISPLAY '" + wayland.name.toStdString() + "'";
}

std::string whyNeither(const Display& x, const Display& wayland)
{
    if (x.reach == Reach::unset && wayland.reach == Reach::unset)
        return "no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return "no display to open the window on: " + whyNot(x) + "; " + whyNotWayland(wayland);
}

}  // namespace

std::optional<std::string> missingDisplay(int argc, char** argv)
{
    const QByteArray platform = platformAskedFor(argc, argv);
    const Display x = xDisplay(argc, argv);
    if (platform.isEmpty()) {
        if (x.reach == Reach::answers)
            return std::nullopt;
        const Display wayland = waylandDisplay();
        if (wayland.reach == Reach::answers)
            return std::nullopt;
        return whyNeither(x, wayland);
    }
    // "wayland;xcb" tries each in turn; "xcb:option" gives the platform options.
    bool needsX = false;
    std::optional<Display> wayland;
    for (const QByteArray& entry : platform.split(';')) {
        const QByteArray name = entry.split(':').first().trimmed();
        if (name == "xcb") {
            needsX = true;
            if (x.reach == Reach::answers)
                return std::nullopt;
        } else if (name.startsWith("wayland")) {
            if (!wayland)
                wayland = waylandDisplay();
            if (wayland->reach == Reach::answers)
                return std::nullopt;
        } else {
            return std::nullopt;  // a platform that needs no display named by these
        }
    }
    if (needsX && wayland)
        return whyNeither(x, *wayland);
    if (needsX)
        return "no X display to open the window on: " + whyNot(x);
    return "no Wayland display to open the window on: " + whyNotWayland(*wayland);
}

std::optional<int> refuseLeftoverArgumentsWithoutDisplay(int argc, char** argv, const ProgramIdentity& identity)
{
    if (argc < 2)
        return std::nullopt;
    // The platform and display options name a platform that cannot start: they
    // are left out, and the offscreen platform reads the rest.
    std::vector<char*> arguments{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if ((isQtOption(argv[i], "-platform") || isQtOption(argv[i], "-display")) && i + 1 < argc)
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
