/*
 * Starts a weston process for a test and ends it with the object. The constructor blocks until
 * weston's socket appears in the runtime folder and only then sets the flag behind running();
 * leaving it any other way keeps the flag false, and log() then gives the reason. The folder ties
 * the parts together: weston gets it as XDG_RUNTIME_DIR and logs into it, and clientEnvironment()
 * hands the same folder and socket name to clients.
 */
#include "tests/wayland/WaylandCompositor.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace minaris::test {

namespace {
const QString socketName = QStringLiteral("minaris-test");
}

WaylandCompositor::WaylandCompositor(int width, int height, int scale, const QString& xDisplay)
{
    if (!runtimeFolder_.isValid())
        return;
    QFile::setPermissions(runtimeFolder_.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder_.path());
    // An inherited display of the developer's own session must not reach weston; DISPLAY comes
    // back below only when the caller names one.
    for (const char* name : {"WAYLAND_DISPLAY", "WAYLAND_SOCKET", "DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    if (!xDisplay.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), xDisplay);
    weston_.setProcessEnvironment(environment);
    weston_.setProcessChannelMode(QProcess::MergedChannels);
    weston_.setStandardOutputFile(QDir(runtimeFolder_.path()).filePath(QStringLiteral("weston.log")));
    // The desktop shell is weston's own, the one it loads unless told otherwise.
    const QString backEnd = xDisplay.isEmpty() ? QStringLiteral("headless") : QStringLiteral("x11");
    weston_.start(QStringLiteral("weston"),
                  {QStringLiteral("--backend=%1-backend.so").arg(backEnd), QStringLiteral("--use-pixman"),
                   QStringLiteral("--no-config"), QStringLiteral("--idle-time=0"),
                   QStringLiteral("--socket=") + socketName, QStringLiteral("--width=%1").arg(width),
                   QStringLiteral("--height=%1").arg(height), QStringLiteral("--scale=%1").arg(scale)});
    if (!weston_.waitForStarted(10000))
        return;
    const QString socket = QDir(runtimeFolder_.path()).filePath(socketName);
    QElapsedTimer timer;
    timer.start();
    // A started process has not necessarily made its socket yet, so the folder is polled every 20
    // ms for up to 10 s.
    while (timer.elapsed() < 10000 && weston_.state() == QProcess::Running) {
        if (QFileInfo(socket).exists()) {
            running_ = true;
            return;
        }
        QThread::msleep(20);
    }
}

WaylandCompositor::~WaylandCompositor()
{
    // Asks politely first and kills after 5 s. Waiting here ends weston before the members go, the
    // runtime folder last of them.
    if (weston_.state() != QProcess::NotRunning) {
        weston_.terminate();
        if (!weston_.waitForFinished(5000)) {
            weston_.kill();
            weston_.waitForFinished(5000);
        }
    }
}

QString WaylandCompositor::log() const
{
    QFile file(QDir(runtimeFolder_.path()).filePath(QStringLiteral("weston.log")));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("weston did not start (tools/setup.sh installs it)");
    // Only the last 2000 bytes, where the reason for a failure is likeliest to stand.
    return QString::fromUtf8(file.readAll().right(2000));
}

QProcessEnvironment WaylandCompositor::clientEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder_.path());
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socketName);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    return environment;
}

}  // namespace minaris::test
