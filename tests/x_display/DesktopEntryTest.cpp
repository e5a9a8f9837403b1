// The desktop entry belongs to the game's window: a dock or task bar finds the
// entry, and so the game's icon, by the window's class on X11. The game runs
// here on a real X server (Xvfb, started by the test) to be asked its class.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include "tests/support/XServer.h"

namespace minaris::test {
namespace {

// The keys of one group of the entry, untranslated ones only.
QMap<QString, QString> desktopEntry(const QString& group = QStringLiteral("Desktop Entry"))
{
    QFile file(QStringLiteral(MINARIS_BINARY_DIR "/dist/" MINARIS_APP_ID ".desktop"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QMap<QString, QString> keys;
    bool inGroup = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == QLatin1Char('[') + group + QLatin1Char(']');
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inGroup && equals > 0 && !line.left(equals).contains(QLatin1Char('[')))
            keys.insert(line.left(equals), line.mid(equals + 1));
    }
    return keys;
}

// The instance and class of the top-level window of that title, once it is
// mapped: xwininfo lists them as ("instance" "class").
QStringList windowClass(const QString& display, const QString& title)
{
    const QRegularExpression line(
        QStringLiteral("\"%1\": \\(\"([^\"]*)\" \"([^\"]*)\"\\)").arg(QRegularExpression::escape(title)));
    const QRegularExpressionMatch match =
        line.match(windowTreeOnceFound(display, [&](const QString& tree) { return line.match(tree).hasMatch(); }));
    if (!match.hasMatch())
        return {};
    return {match.captured(1), match.captured(2)};
}

// The window of the game started with these arguments: its instance and
// class, once it is shown with that title.
QStringList gameWindowClass(const QStringList& arguments, const QString& title)
{
    XServer server;
    EXPECT_FALSE(server.display().isEmpty()) << "Xvfb did not start";
    if (server.display().isEmpty())
        return {};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), server.display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(MINARIS_GAME), arguments);
    EXPECT_TRUE(game.waitForStarted(10000));
    const QStringList instanceAndClass = windowClass(server.display(), title);
    game.kill();
    game.waitForFinished();
    EXPECT_EQ(instanceAndClass.size(), 2)
        << "no window " << title.toStdString() << " on " << server.display().toStdString() << ": "
        << game.readAllStandardError().toStdString();
    return instanceAndClass;
}

// The entry's action "Play in English" starts the game with the English
// window, which belongs to the same entry.
TEST(DesktopEntry, PlayInEnglishStartsTheEnglishWindow)
{
    const QMap<QString, QString> entry = desktopEntry();
    EXPECT_EQ(entry.value(QStringLiteral("Actions")), QStringLiteral("play-in-english;"));
    const QMap<QString, QString> action = desktopEntry(QStringLiteral("Desktop Action play-in-english"));
    EXPECT_EQ(action.value(QStringLiteral("Name")), QStringLiteral("Play in English"));
    const QStringList exec = action.value(QStringLiteral("Exec")).split(QLatin1Char(' '));
    ASSERT_EQ(exec.size(), 3);
    EXPECT_EQ(exec[0], QStringLiteral("minaris"));
    const QStringList instanceAndClass = gameWindowClass(exec.mid(1), QStringLiteral("Minaris"));
    ASSERT_EQ(instanceAndClass.size(), 2);
    EXPECT_EQ(instanceAndClass[1], entry.value(QStringLiteral("StartupWMClass")));
}

TEST(DesktopEntry, NamesTheGameItsIconAndItsWindowClass)
{
    const QMap<QString, QString> entry = desktopEntry();
    EXPECT_EQ(entry.value(QStringLiteral("Exec")).toStdString(), "minaris");
    EXPECT_EQ(entry.value(QStringLiteral("Icon")).toStdString(), MINARIS_APP_ID);

    XServer server;
    ASSERT_FALSE(server.display().isEmpty()) << "Xvfb did not start";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), server.display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(MINARIS_GAME));
    ASSERT_TRUE(game.waitForStarted(10000));

    const QStringList instanceAndClass = windowClass(server.display(), QString::fromUtf8("ミナリス"));
    game.kill();
    game.waitForFinished();
    ASSERT_EQ(instanceAndClass.size(), 2) << "no window ミナリス on " << server.display().toStdString() << ": "
                                          << game.readAllStandardError().toStdString();
    EXPECT_EQ(instanceAndClass[1].toStdString(), entry.value(QStringLiteral("StartupWMClass")).toStdString());
}

}  // namespace
}  // namespace minaris::test
