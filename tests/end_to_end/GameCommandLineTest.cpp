// The game's command line, through the real program: --help and --version
// answer without a display, Qt's own options are Qt's, anything else is
// refused with exit code 2 before a window opens.
#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "tests/support/ProcessRun.h"

namespace minaris::test {
namespace {

struct Ending {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the game with no display of any kind, so that whatever needs one fails:
// no X display, no Wayland display, not even the socket a Wayland client
// looks for in the runtime folder when none is named.
Ending runGame(const QStringList& arguments, const QString& platform = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QTemporaryDir runtimeFolder;
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder.path());
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    // A game that wrongly went on to open its window is stopped at the time limit.
    const ProcessRun run = runProcess(QStringLiteral(MINARIS_GAME), arguments, {{}, environment, 20000});
    return {run.exitCode, QString::fromUtf8(run.output), QString::fromUtf8(run.errors)};
}

TEST(GameCommandLine, AnswersItsOwnOptionsLeavesQtItsAndRefusesTheRest)
{
    const QString version = QStringLiteral("minaris " MINARIS_VERSION "\n");
    const QString refusal = QStringLiteral("minaris: %1\nTry 'minaris --help' for more information.\n");
    struct Row {
        QStringList arguments;
        int exitCode;
        QString out;  // the whole of standard output, or its first line for --help
        QString err;  // the end of standard error: Qt may warn before it
    };
    const Row rows[] = {
        {{QStringLiteral("--version")}, 0, version, {}},
        {{QStringLiteral("--help")},
         0,
         QStringLiteral("Usage: minaris [--help | --version] [--language ja|en] [--problem BOARD] [Qt options]"),
         {}},
        {{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--version")}, 0, version, {}},
        {{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--bogus")},
         2,
         {},
         refusal.arg(QStringLiteral("unknown option '--bogus'"))},
        // Refused as well without a display to open a window on.
        {{QStringLiteral("--bogus")}, 2, {}, refusal.arg(QStringLiteral("unknown option '--bogus'"))},
        {{QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("--bogus")},
         2,
         {},
         refusal.arg(QStringLiteral("unknown option '--bogus'"))},
        {{QStringLiteral("-style"), QStringLiteral("Fusion"), QStringLiteral("stray")},
         2,
         {},
         refusal.arg(QStringLiteral("unexpected argument 'stray'"))},
        // -reverse and -style are taken by Qt, so the stray word is what is left.
        {{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-reverse"),
          QStringLiteral("-style"), QStringLiteral("Fusion"), QStringLiteral("stray")},
         2,
         {},
         refusal.arg(QStringLiteral("unexpected argument 'stray'"))},
        // The game's own options with values, read before any window opens.
        {{QStringLiteral("--language"), QStringLiteral("en"), QStringLiteral("--version")}, 0, version, {}},
        {{QStringLiteral("--language=ja"), QStringLiteral("--version")}, 0, version, {}},
        {{QStringLiteral("--language"), QStringLiteral("fr")},
         2,
         {},
         refusal.arg(QStringLiteral("unknown language 'fr': --language takes ja or en"))},
        {{QStringLiteral("--language")}, 2, {}, refusal.arg(QStringLiteral("option '--language' needs a value"))},
        {{QStringLiteral("--problem")}, 2, {}, refusal.arg(QStringLiteral("option '--problem' needs a value"))},
        {{QStringLiteral("--problem"), QStringLiteral("213456789")},
         2,
         {},
         refusal.arg(QStringLiteral("'213456789' cannot be a problem: the operations make only even "
                                    "arrangements of the digits, and this one is odd"))},
        {{QStringLiteral("--problem"), QStringLiteral("123456789")},
         2,
         {},
         refusal.arg(QStringLiteral("'123456789' cannot be a problem: it is the solved board"))},
        {{QStringLiteral("--problem=12345678")},
         2,
         {},
         refusal.arg(QStringLiteral("'12345678' is not a board: it must be the nine digits 1 to 9, each once"))},
        {{QStringLiteral("--problem"), QStringLiteral("12345678"), QStringLiteral("--help")},
         0,
         QStringLiteral("Usage: minaris [--help | --version] [--language ja|en] [--problem BOARD] [Qt options]"),
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.arguments.join(QLatin1Char(' ')).toStdString());
        const Ending ending = runGame(row.arguments);
        EXPECT_EQ(ending.exitCode, row.exitCode);
        if (row.arguments.contains(QStringLiteral("--help")))
            EXPECT_EQ(ending.out.section(QLatin1Char('\n'), 0, 0), row.out);
        else
            EXPECT_EQ(ending.out, row.out);
        if (row.err.isEmpty())
            EXPECT_EQ(ending.err, QString());
        else
            EXPECT_TRUE(ending.err.endsWith(row.err)) << ending.err.toStdString();
    }
}

// Without a display Qt would abort the game (exit code 134, with advice to
// reinstall it); the game says instead, in one line, what is missing.
TEST(GameCommandLine, WithoutADisplaySaysWhatIsMissingInOneLine)
{
    struct Row {
        QStringList arguments;
        QString platform;  // QT_QPA_PLATFORM
        QString err;
    };
    const QString neither =
        QStringLiteral("minaris: no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set\n");
    const Row rows[] = {
        {{}, {}, neither},
        {{QStringLiteral("-style"), QStringLiteral("Fusion"), QStringLiteral("-reverse")}, {}, neither},
        {{QStringLiteral("-platform"), QStringLiteral("xcb")},
         {},
         QStringLiteral("minaris: no X display to open the window on: DISPLAY is not set\n")},
        {{},
         QStringLiteral("wayland"),
         QStringLiteral("minaris: no Wayland display to open the window on: WAYLAND_DISPLAY is not set\n")},
        {{}, QStringLiteral("wayland;xcb"), neither},
        // The command line's platform wins over the environment's.
        {{QStringLiteral("-platform"), QStringLiteral("xcb")},
         QStringLiteral("offscreen"),
         QStringLiteral("minaris: no X display to open the window on: DISPLAY is not set\n")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE((row.platform + QLatin1Char(' ') + row.arguments.join(QLatin1Char(' '))).toStdString());
        const Ending ending = runGame(row.arguments, row.platform);
        EXPECT_EQ(ending.exitCode, 1);
        EXPECT_EQ(ending.out, QString());
        EXPECT_EQ(ending.err.toStdString(), row.err.toStdString());
    }
}

TEST(GameCommandLine, HelpNamesEveryKeyAndTheReadme)
{
    const Ending ending = runGame({QStringLiteral("--help")});
    for (const char* key : {"F1 ... F5", "1 ... 5", "Return", "Ctrl+N", "Ctrl+Z", "Ctrl+Y, Ctrl+Shift+Z",
                            "Shift+F10, Menu key", "--version", "README"})
        EXPECT_TRUE(ending.out.contains(QString::fromUtf8(key))) << key;
}

}  // namespace
}  // namespace minaris::test

namespace minaris::test {
namespace {

TEST(GameCommandLine, HelpInEnglishIsAllEnglishAndNamesEveryOption)
{
    const Ending japanese = runGame({QStringLiteral("--help")});
    const Ending english = runGame({QStringLiteral("--language"), QStringLiteral("en"), QStringLiteral("--help")});
    EXPECT_EQ(english.exitCode, 0);
    EXPECT_NE(english.out, japanese.out);
    for (const QChar c : english.out)
        EXPECT_LT(c.unicode(), 0x2000) << "not English: " << QString(c).toStdString();
    for (const Ending* help : {&japanese, &english}) {
        for (const char* option : {"--help", "--version", "--language ja|en", "--problem BOARD", "README"})
            EXPECT_TRUE(help->out.contains(QLatin1String(option))) << option;
    }
}

}  // namespace
}  // namespace minaris::test
