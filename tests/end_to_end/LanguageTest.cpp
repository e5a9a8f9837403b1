// English through the real minaris-script: every text the player meets, the
// window's, the menus', the message boxes', is shown in English, while the
// game goes on as in Japanese; --language ja is the default and changes
// nothing.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

#include "tests/support/ScriptRunner.h"

namespace minaris::test {
namespace {

QStringList lines(const char* steps) { return QString::fromUtf8(steps).split(QLatin1Char('|'), Qt::SkipEmptyParts); }

bool isJapanese(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF);
}

// Every text in a line of the driver's output that holds a Japanese
// character, with where it is. The row of position numbers is digits, the
// same in both languages.
void collectJapanese(const QJsonValue& value, const QString& where, QStringList& found)
{
    if (value.isString()) {
        const QString text = value.toString();
        if (where != QStringLiteral("controls.TEXT2") && std::any_of(text.begin(), text.end(), isJapanese))
            found << where + QStringLiteral(": ") + text;
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            collectJapanese(array[i], where + QLatin1Char('[') + QString::number(i) + QLatin1Char(']'), found);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            collectJapanese(it.value(), where.isEmpty() ? it.key() : where + QLatin1Char('.') + it.key(), found);
    }
}

QStringList japaneseIn(const DriverRun& run)
{
    QStringList found;
    for (const QJsonObject& line : run.lines)
        collectJapanese(line, {}, found);
    return found;
}

// One operation from solved, so that the first press of Ｆ１ solves it.
const QStringList oneMoveProblem{QStringLiteral("--problem"), QStringLiteral("432156789")};

// Every kind of text the player meets: the window's captions, the count and
// the solved message, the system menu and the game menu, each message box.
const char* const everyText =
    "dump|menu|commands|command &Hint|command &Shortest solution|command Read the &Board|command How to &Play|"
    "command &Copy puzzle|"
    "press BUTTON1|dump|command &Hint|command &Shortest solution|key Ctrl+Z|dump|key Ctrl+Y|dump|"
    "press BUTTON7|press BUTTON8|press BUTTON6|dump|choose &Text|clipboard";

TEST(Language, EnglishShowsEveryTextInEnglish)
{
    const DriverRun run = runDriverSteps(
        lines(everyText), QStringList{QStringLiteral("--language"), QStringLiteral("en")} + oneMoveProblem);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_GE(run.lines.size(), 8);
    EXPECT_EQ(japaneseIn(run), QStringList());

    // What the game wrote and read back is its own; the window shows it in
    // English: the solved message comes back with the move made again.
    auto controlText = [&run](int line, const char* name) {
        return run.lines[line].value(QStringLiteral("controls")).toObject().value(QLatin1String(name)).toString();
    };
    EXPECT_EQ(controlText(0, "BUTTON6"), QStringLiteral("New puzzle"));
    EXPECT_EQ(controlText(3, "TEXT17"), QStringLiteral(" 1   Solved!"));
    EXPECT_EQ(controlText(4, "TEXT17"), QStringLiteral(" 0"));
    EXPECT_EQ(controlText(5, "TEXT17"), QStringLiteral(" 1   Solved!"));
}

TEST(Language, EnglishFormRecordFailuresAndTheirCaption)
{
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("empty.bin"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const DriverRun run =
        runDriverSteps({}, {QStringLiteral("--language"), QStringLiteral("en"), QStringLiteral("--form"), path});
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.lines.size(), 1);
    const QJsonArray messages = run.lines[0].value(QStringLiteral("messages")).toArray();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_FALSE(messages[0].toObject().value(QStringLiteral("text")).toString().trimmed().isEmpty());
    EXPECT_EQ(japaneseIn(run), QStringList());
}

TEST(Language, JapaneseIsTheDefaultAndChangesNothing)
{
    const char* const steps =
        "dump|menu|commands|command ヒント(&H)|command 遊び方(&P)|press BUTTON1|press BUTTON3|key Ctrl+Z|dump|"
        "press BUTTON7|press BUTTON6|dump";
    const DriverRun plain = runDriverSteps(lines(steps));
    const DriverRun japanese = runDriverSteps(lines(steps), {QStringLiteral("--language"), QStringLiteral("ja")});
    EXPECT_EQ(plain.exitCode, 0) << plain.errors.toStdString();
    EXPECT_EQ(japanese.exitCode, 0) << japanese.errors.toStdString();
    EXPECT_EQ(japanese.lines, plain.lines);
    EXPECT_EQ(japanese.errors, plain.errors);
    EXPECT_EQ(plain.lines[0].value(QStringLiteral("controls")).toObject().value(QStringLiteral("BUTTON6")).toString(),
              QString::fromUtf8("問題作成"));
}

// Without --language the driver speaks the desktop's language; --language
// decides over it.
TEST(Language, TheDesktopsLanguageUnlessTheCommandLineNamesOne)
{
    struct Row {
        const char* variable;
        const char* value;
        const char* language;  // on the command line, or null
        const char* newPuzzle;
    };
    const Row rows[] = {
        {"LANG", "en_US.UTF-8", nullptr, "New puzzle"},
        {"LANG", "ja_JP.UTF-8", nullptr, "問題作成"},
        {"LC_ALL", "C", nullptr, "問題作成"},
        {"LANGUAGE", "fr:en", nullptr, "New puzzle"},
        {"LANG", "en_US.UTF-8", "ja", "問題作成"},
        {"LANG", "ja_JP.UTF-8", "en", "New puzzle"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.variable) + "=" + row.value + (row.language ? " --language " : "") +
                     (row.language ? row.language : ""));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            environment.remove(QLatin1String(name));
        // LANGUAGE is not looked at in the C locale.
        if (QLatin1String(row.variable) == QLatin1String("LANGUAGE"))
            environment.insert(QStringLiteral("LANG"), QStringLiteral("ja_JP.UTF-8"));
        environment.insert(QLatin1String(row.variable), QLatin1String(row.value));
        QStringList arguments;
        if (row.language)
            arguments << QStringLiteral("--language") << QLatin1String(row.language);
        const DriverRun run = runDriver("clock 12:34:56\ndump\n", arguments, environment);
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        ASSERT_EQ(run.lines.size(), 1);
        EXPECT_EQ(run.lines[0].value(QStringLiteral("controls")).toObject().value(QStringLiteral("BUTTON6")).toString(),
                  QString::fromUtf8(row.newPuzzle));
    }
}

TEST(Language, AnUnknownLanguageStopsTheDriver)
{
    const DriverRun run = runDriverSteps(lines("dump"), {QStringLiteral("--language"), QStringLiteral("fr")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.lines.isEmpty());
    EXPECT_TRUE(run.errors.contains(QStringLiteral("unknown language 'fr'"))) << run.errors.toStdString();
}

// The rules name every command of the game menu and every button as the
// window shows them, in either language.
TEST(Language, TheRulesNameEveryButtonAndEveryGameMenuCommand)
{
    struct Row {
        const char* language;
        const char* rules;
    };
    const Row rows[] = {{"ja", "遊び方(&P)"}, {"en", "How to &Play"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.language);
        const DriverRun run = runDriverSteps({QStringLiteral("commands"), QStringLiteral("dump"),
                                              QStringLiteral("command ") + QString::fromUtf8(row.rules)},
                                             {QStringLiteral("--language"), QLatin1String(row.language)});
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        ASSERT_EQ(run.lines.size(), 3);
        const QJsonArray messages = run.lines[2].value(QStringLiteral("messages")).toArray();
        ASSERT_EQ(messages.size(), 1);
        const QString rules = messages[0].toObject().value(QStringLiteral("text")).toString();
        QStringList named;
        for (const QJsonValue& command : run.lines[0].value(QStringLiteral("commands")).toArray()) {
            if (!command.isObject())
                continue;
            // Without its mnemonic: "元に戻す(&U)" as 元に戻す, "&Undo" as Undo.
            QString text = command.toObject().value(QStringLiteral("text")).toString();
            text.remove(QRegularExpression(QStringLiteral("\\(&.\\)$")));
            text.remove(QLatin1Char('&'));
            named << text;
        }
        const QJsonObject controls = run.lines[1].value(QStringLiteral("controls")).toObject();
        for (const char* button :
             {"BUTTON1", "BUTTON2", "BUTTON3", "BUTTON4", "BUTTON5", "BUTTON6", "BUTTON7", "BUTTON8"})
            named << controls.value(QLatin1String(button)).toString();
        EXPECT_EQ(named.size(), 22) << "the game menu's 14 commands and the 8 buttons";
        for (const QString& name : named)
            EXPECT_TRUE(rules.contains(name, Qt::CaseInsensitive)) << name.toStdString();
        for (const char* key : {"F10", "Ctrl+Z", "Ctrl+Y", "Ctrl+N", "Shift+F10", "F7", "F8"})
            EXPECT_TRUE(rules.contains(QLatin1String(key))) << key;
    }
}

}  // namespace
}  // namespace minaris::test
