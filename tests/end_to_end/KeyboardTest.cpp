// The game from the keyboard, through the driver's key step: real key events
// on the widget that has the focus.
#include <gtest/gtest.h>

#include "tests/end_to_end/ScriptRunner.h"

#include <QJsonObject>
#include <QStringList>

namespace minaris::test {
namespace {

QString utf8(const char* text) { return QString::fromUtf8(text); }

QString controlText(const QJsonObject& dump, const char* name)
{
    return dump.value(QStringLiteral("controls")).toObject().value(QString::fromLatin1(name)).toString();
}

TEST(Keyboard, KeyStepTypesIntoTheFocusedControl)
{
    // type leaves the focus in EDIT1; the keys then edit what it holds.
    const DriverRun run = runDriverSteps({QStringLiteral("type EDIT1 12"), QStringLiteral("key Backspace"),
                                          QStringLiteral("key 5"), QStringLiteral("key Home, 7"),
                                          QStringLiteral("dump")});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_EQ(run.lines.size(), 1);
    EXPECT_EQ(controlText(run.lines[0], "EDIT1"), QStringLiteral("715"));
}

TEST(Keyboard, BadKeyStepsStopTheDriver)
{
    const char* steps[] = {"key", "key  ", "key Frobnicate", "key Ctrl+", "key F1, Nothing"};
    for (const char* step : steps) {
        SCOPED_TRACE(step);
        const DriverRun run = runDriverSteps({QStringLiteral("dump"), utf8(step)});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.errors.contains(QStringLiteral("line 3: key takes a key sequence"))) << run.errors.toStdString();
        EXPECT_TRUE(run.lines.isEmpty()) << "a bad script runs no step";
    }
}

}  // namespace
}  // namespace minaris::test
