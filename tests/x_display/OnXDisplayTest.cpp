// The window on an X server without a window manager: keys and typing play
// as on the offscreen platform, message boxes belong to the window, and the
// window has the game's icon.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include "tests/support/Displays.h"
#include "tests/support/ScriptRunner.h"
#include "tests/support/XServer.h"

namespace minaris::test {
namespace {

// On an X display the count box's own keys, Ctrl+Y among them, edit the
// count as on the offscreen platform, though Qt's X11 key scheme gives a line
// edit no Ctrl+Y of its own; the game's moves stay.
TEST(OnXDisplay, TheCountBoxsEditKeysAreItsOwn)
{
    XServer server;
    ASSERT_FALSE(server.display().isEmpty()) << "Xvfb did not start (tools/setup.sh installs it)";
    const QStringList steps = {
        QStringLiteral("press BUTTON1"), QStringLiteral("type EDIT1 12"),    QStringLiteral("key Ctrl+Z"),
        QStringLiteral("dump"),          QStringLiteral("key Ctrl+Y"),       QStringLiteral("dump"),
        QStringLiteral("key Ctrl+Z"),    QStringLiteral("key Ctrl+Shift+Z"), QStringLiteral("dump"),
    };
    const DriverRun x = runDriverSteps(steps, onX(server));
    const DriverRun reference = runDriverSteps(steps, offscreen());
    EXPECT_EQ(x.exitCode, 0) << x.errors.toStdString();
    ASSERT_EQ(x.lines.size(), 3);
    const char* const counts[] = {" 6", "12", "12"};
    for (qsizetype i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QJsonObject controls = x.lines[i].value(QStringLiteral("controls")).toObject();
        EXPECT_EQ(controls.value(QStringLiteral("EDIT1")).toString().toStdString(), counts[i]);
        EXPECT_EQ(controls.value(QStringLiteral("TEXT4")).toString().toStdString(), "1");
    }
    EXPECT_EQ(x.lines, reference.lines);
}

// The X window of a title, among the top-level windows, once mapped: xwininfo
// lists each as `0x200006 "title": ("instance" "class")`.
QStringList windowsTitled(const QString& display, const QString& title, qsizetype atLeast)
{
    const QRegularExpression line(QStringLiteral("(0x[0-9a-f]+) \"%1\": \\(").arg(QRegularExpression::escape(title)));
    auto windowsIn = [&](const QString& tree) {
        QStringList found;
        auto matches = line.globalMatch(tree);
        while (matches.hasNext())
            found << matches.next().captured(1);
        return found;
    };
    return windowsIn(
        windowTreeOnceFound(display, [&](const QString& tree) { return windowsIn(tree).size() >= atLeast; }));
}

QString property(const QString& display, const QString& window, const char* name)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    QProcess xprop;
    xprop.setProcessEnvironment(environment);
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QString::fromLatin1(name)});
    if (!xprop.waitForFinished(10000))
        xprop.kill();
    return QString::fromUtf8(xprop.readAllStandardOutput());
}

// A message box is a transient child of the game's window, so that a window
// manager shows it over that window and with it.
TEST(OnXDisplay, AMessageBoxIsTransientForTheWindow)
{
    XServer server(QStringLiteral("1280x1024x24"));
    ASSERT_FALSE(server.display().isEmpty()) << "Xvfb did not start (tools/setup.sh installs it)";
    QProcess driver;
    driver.setProcessEnvironment(onX(server));
    driver.start(QStringLiteral(MINARIS_SCRIPT), {QStringLiteral("--message-boxes")});
    ASSERT_TRUE(driver.waitForStarted(10000));
    // The hint's box waits on the screen until the driver is ended below.
    driver.write(QStringLiteral("clock 12:34:56\ncommand ヒント(&H)\n").toUtf8());
    driver.closeWriteChannel();
    driver.waitForBytesWritten(10000);
    // Qt names a window when it makes it and marks a box transient for its
    // window only when it shows it, so the windows are looked at again until
    // one of them names the other, within a bound.
    QStringList windows;
    QString window;
    QString transientFor;
    QElapsedTimer timer;
    timer.start();
    while (transientFor.isEmpty() && timer.elapsed() < 30000 && driver.state() == QProcess::Running) {
        windows = windowsTitled(server.display(), QStringLiteral("ミナリス"), 2);
        window.clear();
        for (const QString& candidate : windows) {
            const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("window id # (0x[0-9a-f]+)"))
                                                      .match(property(server.display(), candidate, "WM_TRANSIENT_FOR"));
            if (match.hasMatch())
                transientFor = match.captured(1);
            else
                window = candidate;
        }
        if (transientFor.isEmpty())
            QThread::msleep(100);
    }
    driver.kill();
    driver.waitForFinished(10000);
    ASSERT_EQ(windows.size(), 2) << "the window and its message box, both titled ミナリス: "
                                 << driver.readAllStandardError().toStdString();
    EXPECT_EQ(transientFor.toStdString(), window.toStdString()) << "the box is not transient for the window";
}

// The game's window carries the game's icon, every size drawn for it, for
// window managers and task bars: the theme's where the game is installed,
// else the one built into it.
TEST(OnXDisplay, TheGamesWindowHasTheGamesIcon)
{
    XServer server(QStringLiteral("1280x1024x24"));
    ASSERT_FALSE(server.display().isEmpty()) << "Xvfb did not start (tools/setup.sh installs it)";
    QProcess game;
    game.setProcessEnvironment(onX(server));
    game.start(QStringLiteral(MINARIS_GAME));
    ASSERT_TRUE(game.waitForStarted(10000));
    const QStringList windows = windowsTitled(server.display(), QStringLiteral("ミナリス"), 1);
    const QString icon = windows.isEmpty() ? QString() : property(server.display(), windows.first(), "_NET_WM_ICON");
    game.kill();
    game.waitForFinished(10000);
    ASSERT_EQ(windows.size(), 1) << game.readAllStandardError().toStdString();
    for (const int size : {16, 24, 32, 48, 64, 128})
        EXPECT_TRUE(icon.contains(QStringLiteral("Icon (%1 x %1)").arg(size)))
            << size << ": " << icon.left(200).toStdString();
}

}  // namespace
}  // namespace minaris::test
