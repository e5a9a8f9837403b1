// The menus under weston's desktop shell with a real seat: weston's X11 back
// end in a window of an X server of the test's own, its keyboard and pointer
// driven through the X server's XTest extension (xdotool) as a player's are.
// A compositor with a seat ends a popup whose grab it does not accept at once
// (xdg_popup.popup_done); what the game asked for and what the compositor
// answered are read from the Wayland protocol's own log (WAYLAND_DEBUG).
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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
    GameOnShell(const WaylandCompositor& compositor, const QString& display) : display_(display)
    {
        QProcessEnvironment environment = compositor.clientEnvironment();
        environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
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

    int count(const QString& pattern) const
    {
        QFile file(logs_.filePath(QStringLiteral("protocol.log")));
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        return int(QString::fromUtf8(file.readAll()).count(QRegularExpression(pattern)));
    }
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

    void closeMenus()
    {
        for (int i = 0; i < 3 && popupsClosed() < popupsAskedFor(); ++i) {
            keys(QStringLiteral("Escape"));
            within(1000, [&] { return popupsClosed() >= popupsAskedFor(); });
        }
    }

private:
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
    QProcess game_;
};

// Ten fresh windows at each output scale: every key that opens a menu opens
// it, held or tapped, and the compositor keeps it open until the player
// closes it, the window menu's copy submenu too.
TEST(DesktopShell, EveryMenuOpensEveryTime)
{
    struct Way {
        const char* what;
        std::function<bool(GameOnShell&)> open;  // false: it could not be done
        int popups;  // a menu, or a menu and its submenu
    };
    const Way ways[] = {
        {"F10", [](GameOnShell& g) { return g.keys(QStringLiteral("F10")), true; }, 1},
        {"Shift+F10", [](GameOnShell& g) { return g.keys(QStringLiteral("shift+F10")), true; }, 1},
        {"the Menu key", [](GameOnShell& g) { return g.keys(QStringLiteral("Menu")), true; }, 1},
        {"Shift+F10, Y", [](GameOnShell& g) { return g.keys(QStringLiteral("shift+F10")), g.keys(QStringLiteral("y")), true; }, 2},
        {"F10 tapped", [](GameOnShell& g) { return g.tap(QStringLiteral("F10")), true; }, 1},
        {"Shift+F10 tapped", [](GameOnShell& g) { return g.tap(QStringLiteral("shift+F10")), true; }, 1},
        {"the Menu key tapped", [](GameOnShell& g) { return g.tap(QStringLiteral("Menu")), true; }, 1},
        {"Shift+F10, Y tapped",
         [](GameOnShell& g) { return g.tap(QStringLiteral("shift+F10")), g.tap(QStringLiteral("y")), true; }, 2},
    };
    for (const int scale : {1, 2}) {
        XServer x(QStringLiteral("%1x%2x24").arg(1600 * scale).arg(1200 * scale));
        ASSERT_FALSE(x.display().isEmpty()) << "no X server";
        WaylandCompositor compositor(1600, 1200, scale, x.display());
        ASSERT_TRUE(compositor.running()) << compositor.log().toStdString();
        for (int round = 1; round <= 10; ++round) {
            SCOPED_TRACE(QStringLiteral("scale %1, window %2").arg(scale).arg(round).toStdString());
            GameOnShell game(compositor, x.display());
            ASSERT_TRUE(game.hasKeyboard()) << "the window never had the keyboard";
            for (const Way& way : ways) {
                SCOPED_TRACE(way.what);
                const int asked = game.popupsAskedFor();
                const int shown = game.popupsShown();
                ASSERT_TRUE(way.open(game)) << "no place to click";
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

}  // namespace
}  // namespace minaris::test
