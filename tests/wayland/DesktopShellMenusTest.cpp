// The menus under weston's desktop shell with a real seat: weston's X11 back
// end in a window of an X server of the test's own, its keyboard and pointer
// driven through the X server's XTest extension (xdotool) as a player's are.
// A compositor with a seat ends a popup whose grab it does not accept at once
// (xdg_popup.popup_done); what the game asked for and what the compositor
// answered are read from the Wayland protocol's own log (WAYLAND_DEBUG).
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointF>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

#include "tests/support/XServer.h"
#include "tests/wayland/WaylandCompositor.h"

namespace minaris::test {
namespace {

bool within(int milliseconds, const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        if (condition())
            return true;
        QThread::msleep(50);
    }
    return condition();
}

// The game under the compositor, with the protocol's log.
class GameOnShell {
public:
    // Without a frame, the window's surface is the form alone: Qt draws the
    // frame of a window under weston into the window's own surface, at
    // margins of its own, so only then is a point of the form a known point
    // of the surface.
    enum class Frame { Drawn, None };

    GameOnShell(const WaylandCompositor& compositor, const QString& display, int scale, Frame frame = Frame::Drawn)
        : display_(display), scale_(scale)
    {
        QProcessEnvironment environment = compositor.clientEnvironment();
        environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
        if (frame == Frame::None)
            environment.insert(QStringLiteral("QT_WAYLAND_DISABLE_WINDOWDECORATION"), QStringLiteral("1"));
        // As in the other Wayland tests: Mesa's driver, loaded and unloaded to
        // learn whether OpenGL is there, leaves what a leak check cannot name.
        const QString options = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           options + (options.isEmpty() ? "" : ":") + QStringLiteral("detect_leaks=0"));
        game_.setProcessEnvironment(environment);
        game_.setStandardErrorFile(logs_.filePath(QStringLiteral("protocol.log")));
        game_.setStandardOutputFile(QProcess::nullDevice());
        game_.start(QStringLiteral(MINARIS_GAME), {});
    }

    ~GameOnShell()
    {
        // Every menu closed first: weston 10 ends itself when a client goes
        // while a popup of a popup of its is open.
        closeMenus();
        game_.terminate();
        if (!game_.waitForFinished(5000)) {
            game_.kill();
            game_.waitForFinished(5000);
        }
    }

    // Until the window has the seat's keyboard.
    bool hasKeyboard()
    {
        return within(20000, [&] {
            xdotool({QStringLiteral("search"), QStringLiteral("--class"), QStringLiteral("weston"),
                     QStringLiteral("windowfocus"), QStringLiteral("--sync")});
            return count(QStringLiteral("wl_keyboard@\\d+\\.enter\\(")) > 0;
        });
    }

    QString protocol() const
    {
        QFile file(logs_.filePath(QStringLiteral("protocol.log")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll());
    }

    int count(const QString& pattern) const { return int(protocol().count(QRegularExpression(pattern))); }
    int popupsAskedFor() const { return count(QStringLiteral("-> xdg_surface@\\d+\\.get_popup\\(")); }
    int popupsShown() const { return count(QStringLiteral(" xdg_popup@\\d+\\.configure\\(")); }
    int popupsEnded() const { return count(QStringLiteral(" xdg_popup@\\d+\\.popup_done\\(")); }
    int popupsClosed() const { return count(QStringLiteral("-> xdg_popup@\\d+\\.destroy\\(")); }

    // The protocol's last lines, to tell what went wrong.
    QString tail() const
    {
        QFile file(logs_.filePath(QStringLiteral("protocol.log")));
        file.open(QIODevice::ReadOnly);
        const QStringList lines = QString::fromUtf8(file.readAll())
                                      .split(QLatin1Char('\n'))
                                      .filter(QRegularExpression(QStringLiteral(
                                          "key\\(|modifiers|grab|popup|enter|leave|button|activated|xdg_toplevel@\\d+\\.configure")));
        return lines.mid(std::max<qsizetype>(0, lines.size() - 30)).join(QLatin1Char('\n'));
    }

    // A key as a player presses it: held down a tenth of a second.
    void keys(const QString& key)
    {
        xdotool({QStringLiteral("keydown"), key, QStringLiteral("sleep"), QStringLiteral("0.1"),
                 QStringLiteral("keyup"), key});
    }

    // A key tapped, as xdotool's key command does (released a few
    // milliseconds after it is pressed): the popup's grab carries the press's
    // serial, which weston accepts only while the release has not yet come
    // to it, so the menu has to be asked for as soon as the press arrives.
    void tap(const QString& key) { xdotool({QStringLiteral("key"), key}); }

    // Where the compositor last told the game that the pointer is on its
    // window, in the coordinates of the window's surface; none while the
    // pointer is elsewhere.
    std::optional<QPointF> pointerOnWindow() const
    {
        const QString log = protocol();
        // The window's surface: the first that the game made a window of.
        static const QRegularExpression window(
            QStringLiteral("-> xdg_wm_base@\\d+\\.get_xdg_surface\\(new id xdg_surface@\\d+, (wl_surface@\\d+)\\)"));
        const QString surface = window.match(log).captured(1);
        static const QRegularExpression events(QStringLiteral(" wl_pointer@\\d+\\.(enter|motion|leave)\\(([^)]*)\\)"));
        std::optional<QPointF> at;
        for (const QRegularExpressionMatch& event : events.globalMatch(log)) {
            const QStringList arguments = event.captured(2).split(QStringLiteral(", "));
            if (event.captured(1) == QLatin1String("leave"))
                at.reset();
            else if (event.captured(1) == QLatin1String("enter") && arguments.size() == 4 && arguments[1] == surface)
                at = QPointF(arguments[2].toDouble(), arguments[3].toDouble());
            else if (event.captured(1) == QLatin1String("enter"))
                at.reset();
            else if (at && arguments.size() == 3)
                at = QPointF(arguments[1].toDouble(), arguments[2].toDouble());
        }
        return at;
    }

    // Puts the pointer on a point of the window, in its surface's
    // coordinates, and returns whether the compositor says it is there. The
    // shell places a new window where it likes, partly off the output at
    // times, so the pointer looks for it over the whole output (at steps
    // smaller than the window), then goes as far from where the window was
    // met as the point is. A window that appears under the pointer hears of
    // it by itself, so what it was told may come from before a move: the
    // search is made again when the point is missed.
    bool pointAt(QPointF target)
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (tryToPointAt(target))
                return true;
        }
        return false;
    }
    // Why pointAt could not point.
    QString pointing() const { return pointing_; }

    // A right click as a player's, the button released a few milliseconds
    // after it is pressed, Ctrl held around it when asked.
    void rightClick(bool withCtrl)
    {
        if (withCtrl)
            xdotool({QStringLiteral("keydown"), QStringLiteral("ctrl"), QStringLiteral("click"), QStringLiteral("3"),
                     QStringLiteral("keyup"), QStringLiteral("ctrl")});
        else
            xdotool({QStringLiteral("click"), QStringLiteral("3")});
    }

    void closeMenus()
    {
        for (int i = 0; i < 3 && popupsClosed() < popupsAskedFor(); ++i) {
            keys(QStringLiteral("Escape"));
            within(1000, [&] { return popupsClosed() >= popupsAskedFor(); });
        }
    }

private:
    bool tryToPointAt(QPointF target)
    {
        const QString pointerEvents = QStringLiteral(" wl_pointer@\\d+\\.(enter|motion|leave)\\(");
        std::optional<QPointF> met;
        QPoint from;  // where the pointer met the window, in the X server's pixels
        for (const QPoint& place : {QPoint(800, 600), QPoint(500, 450), QPoint(1100, 450), QPoint(500, 750),
                                    QPoint(1100, 750), QPoint(800, 150), QPoint(800, 1050), QPoint(200, 600),
                                    QPoint(1400, 600), QPoint(200, 150), QPoint(1400, 150), QPoint(200, 1050),
                                    QPoint(1400, 1050), QPoint(800, 1180), QPoint(200, 1180), QPoint(1400, 1180)}) {
            from = place * scale_;
            const int events = count(pointerEvents);
            movePointer(from);
            if (within(300, [&] { return count(pointerEvents) > events; }))
                QThread::msleep(100);  // and whatever more the move brings
            met = pointerOnWindow();
            if (met)
                break;
        }
        if (!met) {
            pointing_ = QStringLiteral("the pointer met the window nowhere on the output");
            return false;
        }
        const QPoint to = from + ((target - *met) * scale_).toPoint();
        movePointer(to);
        std::optional<QPointF> at;
        if (within(2000, [&] {
                at = pointerOnWindow();
                return at && std::abs(at->x() - target.x()) < 1 && std::abs(at->y() - target.y()) < 1;
            }))
            return true;
        pointing_ = QStringLiteral("met the window at %1,%2 from %3,%4; moved to %5,%6, at %7")
                        .arg(met->x())
                        .arg(met->y())
                        .arg(from.x())
                        .arg(from.y())
                        .arg(to.x())
                        .arg(to.y())
                        .arg(at ? QStringLiteral("%1,%2").arg(at->x()).arg(at->y()) : QStringLiteral("none"));
        return false;
    }

    void movePointer(QPoint to)
    {
        xdotool({QStringLiteral("mousemove"), QString::number(to.x()), QString::number(to.y())});
    }

    void xdotool(const QStringList& arguments)
    {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display_);
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral("xdotool"), arguments);
        tool.waitForFinished(10000);
    }

    QTemporaryDir logs_;
    QString display_;
    int scale_;
    QString pointing_;
    QProcess game_;
};

struct Way {
    const char* what;
    std::function<bool(GameOnShell&)> open;  // false: it could not be done
    int popups;  // a menu, or a menu and its submenu
};

// Ten fresh windows at each output scale, each way tried on each: the menu
// opens, and the compositor keeps it open until the player closes it.
void openEveryWay(const std::vector<Way>& ways, GameOnShell::Frame frame)
{
    for (const int scale : {1, 2}) {
        XServer x(QStringLiteral("%1x%2x24").arg(1600 * scale).arg(1200 * scale));
        ASSERT_FALSE(x.display().isEmpty()) << "no X server";
        WaylandCompositor compositor(1600, 1200, scale, x.display());
        ASSERT_TRUE(compositor.running()) << compositor.log().toStdString();
        for (int round = 1; round <= 10; ++round) {
            SCOPED_TRACE(QStringLiteral("scale %1, window %2").arg(scale).arg(round).toStdString());
            GameOnShell game(compositor, x.display(), scale, frame);
            ASSERT_TRUE(game.hasKeyboard()) << "the window never had the keyboard";
            for (const Way& way : ways) {
                SCOPED_TRACE(way.what);
                const int asked = game.popupsAskedFor();
                const int shown = game.popupsShown();
                ASSERT_TRUE(way.open(game)) << "no place to click: " << game.pointing().toStdString();
                EXPECT_TRUE(within(3000, [&] { return game.popupsShown() >= shown + way.popups; }))
                    << game.popupsAskedFor() - asked << " popups asked for, " << game.popupsShown() - shown
                    << " shown";
                // Kept open a while, not ended by the compositor.
                const int ended = game.popupsEnded();
                QThread::msleep(300);
                EXPECT_EQ(game.popupsEnded(), ended) << game.tail().toStdString();
                EXPECT_EQ(ended, 0) << game.tail().toStdString();
                game.closeMenus();
                ASSERT_EQ(game.popupsClosed(), game.popupsAskedFor()) << "a menu stayed open";
            }
        }
    }
}

// Every key that opens a menu opens it, held or tapped, the window menu's
// copy submenu too.
TEST(DesktopShell, EveryMenuOpensEveryTime)
{
    openEveryWay(
        {
            {"F10", [](GameOnShell& g) { return g.keys(QStringLiteral("F10")), true; }, 1},
            {"Shift+F10", [](GameOnShell& g) { return g.keys(QStringLiteral("shift+F10")), true; }, 1},
            {"the Menu key", [](GameOnShell& g) { return g.keys(QStringLiteral("Menu")), true; }, 1},
            {"Shift+F10, Y",
             [](GameOnShell& g) { return g.keys(QStringLiteral("shift+F10")), g.keys(QStringLiteral("y")), true; }, 2},
            {"F10 tapped", [](GameOnShell& g) { return g.tap(QStringLiteral("F10")), true; }, 1},
            {"Shift+F10 tapped", [](GameOnShell& g) { return g.tap(QStringLiteral("shift+F10")), true; }, 1},
            {"the Menu key tapped", [](GameOnShell& g) { return g.tap(QStringLiteral("Menu")), true; }, 1},
            {"Shift+F10, Y tapped",
             [](GameOnShell& g) { return g.tap(QStringLiteral("shift+F10")), g.tap(QStringLiteral("y")), true; }, 2},
        },
        GameOnShell::Frame::Drawn);
}

// A right click on the form's own area opens the window's menu, with Ctrl
// held the game menu; then the copy submenu from the window's menu's key.
TEST(DesktopShell, RightClicksOpenTheirMenusEveryTime)
{
    // Of the form's own area, among the drawn operations: the nearest
    // control is a hundred pixels away.
    const QPointF ownArea(250, 200);
    openEveryWay(
        {
            {"a right click", [&](GameOnShell& g) { return g.pointAt(ownArea) && (g.rightClick(false), true); }, 1},
            {"Ctrl+right click", [&](GameOnShell& g) { return g.pointAt(ownArea) && (g.rightClick(true), true); }, 1},
            // Y held: a tapped key's own race with the compositor (see tap)
            // is the keys' test's.
            {"a right click, Y",
             [&](GameOnShell& g) {
                 return g.pointAt(ownArea) && (g.rightClick(false), g.keys(QStringLiteral("y")), true);
             },
             2},
        },
        GameOnShell::Frame::None);
}

}  // namespace
}  // namespace minaris::test
