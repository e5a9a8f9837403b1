// The window on the displays players have: panels of any resolution, scaled
// desktops, a Wayland compositor, an X server without a window manager. The
// form is laid out at the desktop's logical resolution, so the picture is the
// same whatever the panel's resolution and whatever the platform; a desktop's
// scale enlarges it; keys and typing play everywhere as on the offscreen
// platform; message boxes belong to the window, and the window has the
// game's icon.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <memory>

#include "game/OperationDiagrams.h"
#include "tests/end_to_end/ScriptRunner.h"
#include "tests/end_to_end/WaylandCompositor.h"
#include "tests/end_to_end/XServer.h"

namespace minaris::test {
namespace {

struct Shot {
    QImage picture;
    QJsonObject screen;  // what Qt reported of the window's screen
};

// The client area at start-up and the screen it is on, as the driver reports
// them in the given environment.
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

QProcessEnvironment offscreen(double scale = 1)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The platform's own screen, 800 pixels square, holds the window only at
    // scale 1 (a window is kept within its screen); this one holds it at 2.
    environment.insert(
        QStringLiteral("QT_QPA_PLATFORM"),
        QStringLiteral("offscreen:configfile=" MINARIS_SOURCE_DIR "/tests/end_to_end/large-offscreen-screen.json"));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    return environment;
}

QProcessEnvironment onX(const XServer& server, double scale = 1)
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

// Pixels that differ by more than antialiasing would make them: a channel
// more than a quarter of its range apart.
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

// The controls' rectangles on the main form, in the window's pixels.
const QRect controls[] = {
    {143, 11, 187, 22},  {143, 66, 220, 33},  {44, 110, 77, 22},   {44, 154, 77, 22},   {44, 198, 77, 22},
    {44, 242, 77, 22},   {44, 286, 77, 22},   {44, 341, 77, 22},   {44, 429, 77, 22},   {132, 341, 44, 22},
    {374, 110, 253, 33}, {374, 154, 253, 33}, {374, 198, 253, 33}, {374, 242, 253, 33}, {374, 286, 253, 33},
    {363, 66, 66, 22},   {473, 66, 154, 22},  {209, 341, 77, 22},  {44, 385, 77, 22},   {418, 22, 198, 22},
    {132, 385, 495, 22}, {132, 429, 484, 22},
};

// Where a rectangle of the window lies in a shot at the scale: the display's
// pixels whose middles fall inside it.
QRect inShot(const QRect& rect, double scale)
{
    const int left = int(std::ceil(rect.left() * scale - 0.5));
    const int top = int(std::ceil(rect.top() * scale - 0.5));
    const int right = int(std::ceil((rect.right() + 1) * scale - 0.5));
    const int bottom = int(std::ceil((rect.bottom() + 1) * scale - 0.5));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// What is drawn in a rectangle of the window: the colour that fills most of
// it, and the bounds of what stands out clearly from that colour (text, edges,
// strokes), in the window's pixels.
struct Drawn {
    QRgb fill = 0;
    QRectF ink;
};

Drawn drawnIn(const QImage& shot, const QRect& rect, double scale)
{
    const QRect pixels = inShot(rect, scale);
    QHash<QRgb, int> counts;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            ++counts[shot.pixel(x, y) & 0xFFFFFF];
    }
    Drawn drawn;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            drawn.fill = it.key();
        }
    }
    int left = pixels.right() + 1, top = pixels.bottom() + 1, right = pixels.left() - 1, bottom = pixels.top() - 1;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QRgb p = shot.pixel(x, y);
            if (std::abs(qRed(p) - qRed(drawn.fill)) > 128 || std::abs(qGreen(p) - qGreen(drawn.fill)) > 128 ||
                std::abs(qBlue(p) - qBlue(drawn.fill)) > 128) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right >= left)
        drawn.ink = QRectF(QPointF(left / scale, top / scale), QPointF((right + 1) / scale, (bottom + 1) / scale));
    return drawn;
}

// The shot at a scale is the shot at 1 enlarged: its size, each control's
// fill and where its text and edges lie, and the diagrams' strokes, which
// stay pure black on white, as sharp as the scale allows.
void expectEnlarged(const QImage& single, const QImage& scaled, double scale)
{
    ASSERT_EQ(scaled.size(), QSize(int(std::ceil(640 * scale)), int(std::ceil(468 * scale))));
    for (const QRect& rect : controls) {
        SCOPED_TRACE(QStringLiteral("control at %1, %2").arg(rect.left()).arg(rect.top()).toStdString());
        // Inside the edges: at a fractional scale Qt draws a control's
        // one-pixel edges and its rectangle's borders on whole pixels of the
        // display, some a pixel in or out.
        const QRect inside = rect.adjusted(2, 2, -2, -2);
        const Drawn want = drawnIn(single, inside, 1);
        const Drawn got = drawnIn(scaled, inside, scale);
        EXPECT_EQ(got.fill, want.fill);
        EXPECT_EQ(got.ink.isEmpty(), want.ink.isEmpty());
        if (want.ink.isEmpty() || got.ink.isEmpty())
            continue;
        EXPECT_NEAR(got.ink.left(), want.ink.left(), 2.0);
        EXPECT_NEAR(got.ink.right(), want.ink.right(), 2.0);
        EXPECT_NEAR(got.ink.top(), want.ink.top(), 2.0);
        EXPECT_NEAR(got.ink.bottom(), want.ink.bottom(), 2.0);
    }
    const QRect diagrams(positionX(1) - 3, 100, positionX(9) - positionX(1) + 7, 220);
    const QRect pixels = inShot(diagrams, scale);
    int black = 0;
    int other = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QRgb p = scaled.pixel(x, y) & 0xFFFFFF;
            black += p == 0;
            other += p != 0 && p != 0xFFFFFF;
        }
    }
    EXPECT_EQ(other, 0) << "pixels of the diagrams neither black nor white";
    // Every stroke equally thick: as many of the display's pixels as the
    // scale rounds to. A row crosses each upright stroke in a run that thick
    // (longer runs lie along a level stroke), and so does a column each
    // level one.
    const int thickness = std::max(1, int(std::lround(scale)));
    auto expectThickness = [&](bool alongRows) {
        const int lines = alongRows ? pixels.height() : pixels.width();
        const int length = alongRows ? pixels.width() : pixels.height();
        int crossings = 0;
        int uneven = 0;
        QPoint first;
        for (int line = 0; line < lines; ++line) {
            int run = 0;
            for (int i = 0; i <= length; ++i) {
                const QPoint at = alongRows ? QPoint(pixels.left() + i, pixels.top() + line)
                                            : QPoint(pixels.left() + line, pixels.top() + i);
                if (i < length && (scaled.pixel(at) & 0xFFFFFF) == 0) {
                    ++run;
                    continue;
                }
                if (run > 0 && run < 3 * scale) {
                    ++crossings;
                    if (run != thickness && uneven++ == 0)
                        first = at;
                }
                run = 0;
            }
        }
        EXPECT_GT(crossings, 0);
        EXPECT_EQ(uneven, 0) << "of " << crossings << (alongRows ? " upright" : " level") << " strokes crossed are not "
                             << thickness << " thick, the first ending at " << first.x() << ", " << first.y();
    };
    expectThickness(true);
    expectThickness(false);
    // Strokes as long again as the scale, and between one and two of the
    // display's pixels thick for each of the window's.
    const int singleBlack = [&] {
        int count = 0;
        for (int y = diagrams.top(); y <= diagrams.bottom(); ++y) {
            for (int x = diagrams.left(); x <= diagrams.right(); ++x)
                count += (single.pixel(x, y) & 0xFFFFFF) == 0;
        }
        return count;
    }();
    EXPECT_GE(black, singleBlack * scale * std::floor(scale) * 0.95);
    EXPECT_LE(black, singleBlack * scale * std::ceil(scale) * 1.05);
}

double reported(const Shot& shot, const char* key) { return shot.screen.value(QString::fromLatin1(key)).toDouble(-1); }

// On a panel of 157 or 25 dots to the inch the window is the window of a
// 96-dpi display, pixel for pixel. Xvfb's -dpi reaches Qt only with RandR
// off (with it on, Xvfb tells Qt 96 dpi whatever it was asked), so each run
// shows first that Qt saw the resolution asked for.
TEST(PanelResolution, TheWindowIsTheSameOnAPanelOfAnyResolution)
{
    XServer usual(QStringLiteral("1600x1200x24"));
    ASSERT_FALSE(usual.display().isEmpty()) << "Xvfb did not start (tools/setup.sh installs it)";
    const Shot reference = shotIn(onX(usual));
    ASSERT_EQ(reference.picture.size(), QSize(640, 468));
    EXPECT_NEAR(reported(reference, "physicalDpi"), 96, 1);
    for (const int dpi : {157, 25}) {
        SCOPED_TRACE(dpi);
        XServer panel(
            QStringLiteral("1600x1200x24"),
            {QStringLiteral("-dpi"), QString::number(dpi), QStringLiteral("-extension"), QStringLiteral("RANDR")});
        ASSERT_FALSE(panel.display().isEmpty());
        const Shot shot = shotIn(onX(panel));
        EXPECT_NEAR(reported(shot, "physicalDpi"), dpi, 1) << "the resolution asked of Xvfb did not reach Qt";
        EXPECT_EQ(reported(shot, "devicePixelRatio"), 1);
        ASSERT_EQ(shot.picture.size(), reference.picture.size());
        EXPECT_EQ(clearlyDifferentPixels(shot.picture, reference.picture), 0);
        EXPECT_TRUE(shot.picture == reference.picture) << "not the same picture";
    }
}

// At a desktop's scale of 1.25, 1.5 or 2 the window is the window of scale 1
// enlarged, on an X display and on the offscreen platform alike.
TEST(ScaledWindow, IsTheWindowOfScaleOneEnlarged)
{
    XServer server(QStringLiteral("1600x1200x24"));
    ASSERT_FALSE(server.display().isEmpty()) << "Xvfb did not start (tools/setup.sh installs it)";
    for (const bool x : {true, false}) {
        SCOPED_TRACE(x ? "X display" : "offscreen");
        const Shot single = shotIn(x ? onX(server) : offscreen());
        ASSERT_EQ(single.picture.size(), QSize(640, 468));
        for (const double scale : {1.25, 1.5, 2.0}) {
            SCOPED_TRACE(scale);
            const Shot scaled = shotIn(x ? onX(server, scale) : offscreen(scale));
            EXPECT_DOUBLE_EQ(reported(scaled, "devicePixelRatio"), scale);
            EXPECT_DOUBLE_EQ(reported(scaled, "logicalDpi"), 96);
            expectEnlarged(single.picture, scaled.picture, scale);
        }
    }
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
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    const QRegularExpression line(QStringLiteral("(0x[0-9a-f]+) \"%1\": \\(").arg(QRegularExpression::escape(title)));
    QStringList found;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 20000) {
        QProcess info;
        info.setProcessEnvironment(environment);
        info.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
        info.waitForFinished(5000);
        found.clear();
        auto matches = line.globalMatch(QString::fromUtf8(info.readAllStandardOutput()));
        while (matches.hasNext())
            found << matches.next().captured(1);
        if (found.size() >= atLeast)
            break;
        QThread::msleep(100);
    }
    return found;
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
