#include "tests/support/Displays.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>

#include "tests/support/ScriptRunner.h"

namespace minaris::test {

Shot shotIn(const QProcessEnvironment& environment)
{
    QTemporaryDir dir;
    if (!dir.isValid()) {
        ADD_FAILURE() << "no temporary folder";
        return {};
    }
    const QString file = dir.filePath(QStringLiteral("shot.png"));
    const DriverRun run = runDriverSteps({QStringLiteral("shot ") + file, QStringLiteral("screen")}, environment);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    Shot shot;
    shot.picture = QImage(file).convertToFormat(QImage::Format_RGB32);
    if (!run.lines.isEmpty())
        shot.screen = run.lines.last().value(QStringLiteral("screen")).toObject();
    return shot;
}

double reported(const Shot& shot, const char* key) { return shot.screen.value(QString::fromLatin1(key)).toDouble(-1); }

QProcessEnvironment offscreen(double scale)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The platform's own screen, 800 pixels square, holds the window only at
    // scale 1 (a window is kept within its screen); this one holds it at 2.
    environment.insert(
        QStringLiteral("QT_QPA_PLATFORM"),
        QStringLiteral("offscreen:configfile=" MINARIS_SOURCE_DIR "/tests/support/large-offscreen-screen.json"));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    return environment;
}

QProcessEnvironment onX(const XServer& server, double scale)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), server.display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // A sanitized build reports what the X platform's libraries lose.
    environment.insert(
        QStringLiteral("LSAN_OPTIONS"),
        QStringLiteral("suppressions=" MINARIS_SOURCE_DIR "/tests/fuzz/third_party_leaks.supp:print_suppressions=0"));
    return environment;
}

int clearlyDifferentPixels(const QImage& a, const QImage& b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            differing += std::abs(qRed(p) - qRed(q)) > 64 || std::abs(qGreen(p) - qGreen(q)) > 64 ||
                std::abs(qBlue(p) - qBlue(q)) > 64;
        }
    }
    return differing;
}

}  // namespace minaris::test
