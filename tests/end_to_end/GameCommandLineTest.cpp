// The game's command line, through the real program: --help and --version
// answer without a display, Qt's own options are Qt's, anything else is
// refused with exit code 2 before a window opens.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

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
// The variables in also are set on top: a display that names somewhere.
Ending runGame(const QStringList& arguments, const QString& platform = {},
               const QList<std::pair<QString, QString>>& also = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QTemporaryDir runtimeFolder;
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder.path());
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    for (const auto& [name, value] : also)
        environment.insert(name, value);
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
        {{QStringLiteral("--language"), QStringLiteral("en"), QStringLiteral("--help")},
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
        {{QStringLiteral("--language"), QStringLiteral("en"), QStringLiteral("--problem"), QStringLiteral("12345678"),
          QStringLiteral("--help")},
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

// An X display number that no server on this machine has taken.
QString displayNobodyServes()
{
    int number = 700;
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
        ++number;
    return QStringLiteral(":%1").arg(number);
}

// The socket a compositor leaves behind when it is gone: the file is there,
// nobody listens on it.
bool leaveDeadSocket(const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (std::size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::copy(name.begin(), name.end(), address.sun_path);
    const int socketHandle = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = ::bind(socketHandle, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socketHandle);
    return bound && QFile::exists(path);
}

// A display that is named but where nothing answers (a server that is not
// running, a compositor gone) ends the same way as no display at all.
TEST(GameCommandLine, ADisplayWhereNothingAnswersIsSaidInOneLine)
{
    const QString x = displayNobodyServes();
    QTemporaryDir folder;
    const QString deadSocket = folder.filePath(QStringLiteral("wayland-gone"));
    ASSERT_TRUE(leaveDeadSocket(deadSocket));
    const QString plainFile = folder.filePath(QStringLiteral("wayland-file"));
    {
        QFile file(plainFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString display = QStringLiteral("DISPLAY");
    const QString wayland = QStringLiteral("WAYLAND_DISPLAY");
    const QString noX = QStringLiteral("no X server answers at DISPLAY '%1'");
    const QString noCompositor = QStringLiteral("no compositor answers at WAYLAND_DISPLAY '%1'");
    const QString neither = QStringLiteral("minaris: no display to open the window on: %1; %2\n");
    const QString onlyX = QStringLiteral("minaris: no X display to open the window on: %1\n");
    const QString onlyWayland = QStringLiteral("minaris: no Wayland display to open the window on: %1\n");
    struct Row {
        QList<std::pair<QString, QString>> environment;
        QStringList arguments;
        QString platform;  // QT_QPA_PLATFORM
        QString err;
    };
    const Row rows[] = {
        {{{display, x}}, {}, {}, neither.arg(noX.arg(x), QStringLiteral("WAYLAND_DISPLAY is not set"))},
        {{{display, x + QStringLiteral(".0")}},
         {},
         QStringLiteral("xcb"),
         onlyX.arg(noX.arg(x + QStringLiteral(".0")))},
        {{{display, QStringLiteral("unix") + x}},
         {},
         QStringLiteral("xcb"),
         onlyX.arg(noX.arg(QStringLiteral("unix") + x))},
        {{}, {QStringLiteral("-display"), x}, QStringLiteral("xcb"), onlyX.arg(noX.arg(x))},
        // The display on the command line wins over the environment's.
        {{{display, QStringLiteral(":0")}},
         {QStringLiteral("-display"), x},
         QStringLiteral("xcb"),
         onlyX.arg(noX.arg(x))},
        {{{wayland, QStringLiteral("wayland-nowhere")}},
         {},
         QStringLiteral("wayland"),
         onlyWayland.arg(noCompositor.arg(QStringLiteral("wayland-nowhere")))},
        {{{wayland, deadSocket}}, {}, QStringLiteral("wayland"), onlyWayland.arg(noCompositor.arg(deadSocket))},
        {{{wayland, plainFile}}, {}, QStringLiteral("wayland"), onlyWayland.arg(noCompositor.arg(plainFile))},
        {{{display, x}, {wayland, deadSocket}}, {}, {}, neither.arg(noX.arg(x), noCompositor.arg(deadSocket))},
        {{{display, x}, {wayland, deadSocket}},
         {},
         QStringLiteral("wayland;xcb"),
         neither.arg(noX.arg(x), noCompositor.arg(deadSocket))},
        {{{wayland, deadSocket}},
         {},
         {},
         neither.arg(QStringLiteral("DISPLAY is not set"), noCompositor.arg(deadSocket))},
    };
    for (const Row& row : rows) {
        QStringList shown;
        for (const auto& [name, value] : row.environment)
            shown << name + QLatin1Char('=') + value;
        SCOPED_TRACE((shown.join(QLatin1Char(' ')) + QStringLiteral(" QT_QPA_PLATFORM=") + row.platform +
                      QLatin1Char(' ') + row.arguments.join(QLatin1Char(' ')))
                         .toStdString());
        const Ending ending = runGame(row.arguments, row.platform, row.environment);
        EXPECT_EQ(ending.exitCode, 1);
        EXPECT_EQ(ending.out, QString());
        EXPECT_EQ(ending.err.toStdString(), row.err.toStdString());
    }
}

TEST(GameCommandLine, HelpNamesEveryKeyAndTheReadme)
{
    const Ending ending = runGame({QStringLiteral("--help")});
    for (const char* key : {"F1 ... F5", "1 ... 5", "Return", "Ctrl+N", "Ctrl+L", "Ctrl+Z", "Ctrl+Y, Ctrl+Shift+Z",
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

// --help speaks the desktop's language, unless --language names another.
TEST(GameCommandLine, HelpFollowsTheDesktopsLanguageUnlessTold)
{
    const Ending japanese = runGame({QStringLiteral("--help")});
    const Ending english = runGame({QStringLiteral("--language"), QStringLiteral("en"), QStringLiteral("--help")});
    const QList<std::pair<QString, QString>> inEnglish{{QStringLiteral("LC_ALL"), QString()},
                                                       {QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8")}};
    EXPECT_EQ(runGame({QStringLiteral("--help")}, {}, inEnglish).out, english.out);
    EXPECT_EQ(
        runGame({QStringLiteral("--language"), QStringLiteral("ja"), QStringLiteral("--help")}, {}, inEnglish).out,
        japanese.out);
}

// --help speaks the language the window would, by the same rule, and names
// the game menu's command that takes a problem from the clipboard as that
// language's menu names it.
TEST(GameCommandLine, HelpIsInTheWindowsLanguageAndNamesThePasteCommand)
{
    enum class Language { Japanese, English };
    struct Row {
        QList<std::pair<QString, QString>> environment;  // over every variable of the rule left empty
        QStringList arguments;
        Language language;
    };
    const QString lang = QStringLiteral("LANG");
    const QString lcAll = QStringLiteral("LC_ALL");
    const QString lcMessages = QStringLiteral("LC_MESSAGES");
    const QString languageList = QStringLiteral("LANGUAGE");
    const QString japaneseLocale = QStringLiteral("ja_JP.UTF-8");
    const QString englishLocale = QStringLiteral("en_US.UTF-8");
    const QStringList help{QStringLiteral("--help")};
    const Row rows[] = {
        {{}, help, Language::Japanese},
        {{{lang, englishLocale}},
         {QStringLiteral("--language"), QStringLiteral("ja"), QStringLiteral("--help")},
         Language::Japanese},
        {{{lang, japaneseLocale}},
         {QStringLiteral("--language"), QStringLiteral("en"), QStringLiteral("--help")},
         Language::English},
        {{{lang, englishLocale}}, help, Language::English},
        {{{lang, japaneseLocale}}, help, Language::Japanese},
        {{{lang, englishLocale}, {lcAll, QStringLiteral("C")}}, help, Language::Japanese},
        // In the C locale the list of languages is not looked at.
        {{{lcAll, QStringLiteral("POSIX")}, {languageList, QStringLiteral("en")}}, help, Language::Japanese},
        {{{lang, japaneseLocale}, {lcMessages, englishLocale}}, help, Language::English},
        {{{lang, englishLocale}, {languageList, QStringLiteral("ja:en")}}, help, Language::Japanese},
        // A language without a translation is English.
        {{{lang, QStringLiteral("fr_FR.UTF-8")}}, help, Language::English},
    };
    for (const Row& row : rows) {
        QList<std::pair<QString, QString>> environment{{lang, {}}, {lcAll, {}}, {lcMessages, {}}, {languageList, {}}};
        QStringList shown;
        for (const auto& [name, value] : row.environment) {
            environment.append({name, value});
            shown << name + QLatin1Char('=') + value;
        }
        SCOPED_TRACE(
            (shown.join(QLatin1Char(' ')) + QLatin1Char(' ') + row.arguments.join(QLatin1Char(' '))).toStdString());
        const Ending ending = runGame(row.arguments, {}, environment);
        EXPECT_EQ(ending.exitCode, 0);
        // Japanese prose, beside the keys and options that stay as they are
        // typed; English all Latin.
        const auto japanese =
            std::count_if(ending.out.begin(), ending.out.end(), [](QChar c) { return c.unicode() >= 0x3000; });
        const auto written = std::count_if(ending.out.begin(), ending.out.end(), [](QChar c) { return !c.isSpace(); });
        const bool allLatin =
            std::all_of(ending.out.begin(), ending.out.end(), [](QChar c) { return c.unicode() < 0x2000; });
        if (row.language == Language::Japanese) {
            EXPECT_GT(japanese * 3, written) << ending.out.toStdString();
            EXPECT_TRUE(ending.out.contains(QStringLiteral("問題を貼り付け"))) << ending.out.toStdString();
        } else {
            EXPECT_TRUE(allLatin) << ending.out.toStdString();
            EXPECT_TRUE(ending.out.contains(QStringLiteral("Paste puzzle"))) << ending.out.toStdString();
        }
    }
}

}  // namespace
}  // namespace minaris::test
