// The window under a Wayland compositor: the same picture as on the
// offscreen platform, and keys and typing play there as they do offscreen.
#include <gtest/gtest.h>

#include <QJsonObject>

#include "tests/support/Displays.h"
#include "tests/support/ScriptRunner.h"
#include "tests/wayland/WaylandCompositor.h"

namespace minaris::test {
namespace {

QProcessEnvironment onWayland(const WaylandCompositor& compositor)
{
    QProcessEnvironment environment = compositor.clientEnvironment();
    // A sanitized build checks the driver for leaks everywhere but here: Qt's
    // Wayland platform loads Mesa's driver to learn whether OpenGL is there,
    // and unloads it before the leak check, which then can name neither the
    // library nor the function of what it lost. Every other report stands.
    const QString options = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       options + (options.isEmpty() ? "" : ":") + QStringLiteral("detect_leaks=0"));
    return environment;
}

// Under a Wayland compositor (weston's headless back end, which reports 25
// dpi) the window is the offscreen platform's, at scale 1 and on an output of
// scale 2, apart from antialiasing.
TEST(OnWayland, TheWindowIsTheOffscreenWindow)
{
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        WaylandCompositor compositor(1600, 1200, scale);
        ASSERT_TRUE(compositor.running()) << compositor.log().toStdString();
        const Shot shot = shotIn(onWayland(compositor));
        EXPECT_EQ(shot.screen.value(QStringLiteral("platform")).toString().toStdString(), "wayland");
        EXPECT_DOUBLE_EQ(reported(shot, "devicePixelRatio"), scale);
        const Shot reference = shotIn(offscreen(scale));
        ASSERT_EQ(shot.picture.size(), QSize(640, 468) * scale);
        ASSERT_EQ(shot.picture.size(), reference.picture.size());
        EXPECT_EQ(clearlyDifferentPixels(shot.picture, reference.picture), 0);
    }
}

// Keys and typing play there as on the offscreen platform, although the
// headless compositor has no seat and gives the window no keyboard focus.
TEST(OnWayland, KeysAndTypingPlayAsOffscreen)
{
    WaylandCompositor compositor;
    ASSERT_TRUE(compositor.running()) << compositor.log().toStdString();
    const QStringList steps = {
        QStringLiteral("key F1, F2"), QStringLiteral("dump"),       QStringLiteral("type EDIT1 7"),
        QStringLiteral("key Return"), QStringLiteral("dump"),       QStringLiteral("key Ctrl+Z"),
        QStringLiteral("dump"),       QStringLiteral("key Ctrl+Y"), QStringLiteral("dump"),
    };
    const DriverRun wayland = runDriverSteps(steps, onWayland(compositor));
    const DriverRun reference = runDriverSteps(steps, offscreen());
    EXPECT_EQ(wayland.exitCode, 0) << wayland.errors.toStdString();
    ASSERT_EQ(reference.lines.size(), 4);
    // Not vacuous: the keys moved the board, the typing changed the count
    // and Return made a problem of it, and the box undid and redid the typing.
    auto control = [&](qsizetype dump, const char* name) {
        return reference.lines[dump]
            .value(QStringLiteral("controls"))
            .toObject()
            .value(QString::fromLatin1(name))
            .toString();
    };
    EXPECT_EQ(control(0, "TEXT4"), QStringLiteral("12"));
    EXPECT_EQ(control(1, "EDIT1"), QStringLiteral("7"));
    EXPECT_EQ(control(1, "TEXT4"), QString());
    EXPECT_NE(control(1, "TEXT15"), control(0, "TEXT15"));
    EXPECT_NE(control(2, "EDIT1"), QStringLiteral("7"));
    EXPECT_EQ(control(3, "EDIT1"), QStringLiteral("7"));
    EXPECT_EQ(wayland.lines, reference.lines);
}

}  // namespace
}  // namespace minaris::test
