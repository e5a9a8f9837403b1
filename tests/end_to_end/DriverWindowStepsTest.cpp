// The driver's steps for the window itself, through the real minaris-script:
// the system menu's listing and commands, the clipboard they fill, and
// resizing, minimising and restoring the window.
#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>

#include "tests/support/ScriptRunner.h"

namespace minaris::test {
namespace {

DriverRun runScript(const QStringList& steps) { return runDriverSteps(steps); }

QJsonArray strings(const QStringList& list) { return QJsonArray::fromStringList(list); }

TEST(DriverWindowSteps, MenuListsTheMainFormsSystemMenu)
{
    const DriverRun run = runScript({QStringLiteral("menu")});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_EQ(run.lines.size(), 1);
    QJsonArray expected =
        strings({QStringLiteral("元のサイズに戻す(&R)"), QStringLiteral("移動(&M)"), QStringLiteral("サイズ変更(&S)"),
                 QStringLiteral("最小化(&N)"), QStringLiteral("最大化(&X)"), QStringLiteral("-"),
                 QStringLiteral("閉じる(&C)"), QStringLiteral("-")});
    expected.append(QJsonObject{
        {QStringLiteral("text"), QStringLiteral("コピー(&Y)")},
        {QStringLiteral("items"),
         strings({QStringLiteral("テキスト(&T)"), QStringLiteral("テキスト/グラフィック(&M)")})},
    });
    EXPECT_EQ(run.lines[0], QJsonObject({{QStringLiteral("menu"), expected}}));
}

TEST(DriverWindowSteps, CopyCommandsReplaceTheClipboard)
{
    const DriverRun run =
        runScript({QStringLiteral("clipboard"), QStringLiteral("choose テキスト(&T)"), QStringLiteral("clipboard"),
                   QStringLiteral("choose テキスト/グラフィック(&M)"), QStringLiteral("clipboard")});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_EQ(run.lines.size(), 3);

    EXPECT_TRUE(run.lines[0].value(QStringLiteral("text")).isNull());
    EXPECT_EQ(run.lines[0].value(QStringLiteral("formats")), QJsonArray());

    // The main form's text screen: 26 rows of 80 columns, nothing written.
    QStringList rows;
    for (int row = 0; row < 26; ++row)
        rows << QString(80, QLatin1Char(' '));
    EXPECT_EQ(run.lines[1].value(QStringLiteral("text")), rows.join(QLatin1Char('\n')));
    EXPECT_EQ(run.lines[1].value(QStringLiteral("formats")), strings({QStringLiteral("text/plain")}));

    EXPECT_TRUE(run.lines[2].value(QStringLiteral("text")).isNull());
    const QJsonArray formats = run.lines[2].value(QStringLiteral("formats")).toArray();
    EXPECT_TRUE(formats.contains(QStringLiteral("image/svg+xml")));
    EXPECT_TRUE(formats.contains(QStringLiteral("application/x-qt-image")));
    EXPECT_FALSE(formats.contains(QStringLiteral("text/plain")));
}

// The operation diagrams are drawn once at start-up and must survive every
// change of the window.
TEST(DriverWindowSteps, WindowChangesKeepTheDiagrams)
{
    struct Row {
        const char* label;
        QStringList steps;
        QSize shot;
    };
    const Row rows[] = {
        {"as started", {}, {640, 468}},
        {"resized to an outer 400x300", {QStringLiteral("resize 400 300")}, {392, 273}},
        {"minimised and shown again", {QStringLiteral("hide"), QStringLiteral("show")}, {640, 468}},
        {"minimised and restored from the menu",
         {QStringLiteral("choose 最小化(&N)"), QStringLiteral("choose 元のサイズに戻す(&R)")},
         {640, 468}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("shot.png"));
        const DriverRun run = runScript(row.steps + QStringList{QStringLiteral("shot ") + file});
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        const QImage shot(file);
        ASSERT_FALSE(shot.isNull());
        EXPECT_EQ(shot.size(), row.shot);
        EXPECT_EQ(shot.pixel(180, 110) & 0xFFFFFF, 0x000000u);
    }
}

TEST(DriverWindowSteps, CloseFromTheMenuEndsTheGame)
{
    const DriverRun run = runScript({QStringLiteral("choose 閉じる(&C)"), QStringLiteral("menu")});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.lines.isEmpty()) << "a step ran after the window closed";
}

TEST(DriverWindowSteps, BadWindowStepsStopTheDriver)
{
    struct Row {
        const char* step;
        const char* why;
    };
    const Row rows[] = {
        {"choose 開く(&O)", "no such command"},
        {"choose コピー(&Y)", "a submenu, not a command"},
        {"choose 元のサイズに戻す(&R)", "disabled on a normal window"},
        {"choose", "no text"},
        {"resize 400", "one number"},
        {"resize 400 x", "not a number"},
        {"menu now", "an operand"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        const DriverRun run = runScript({QStringLiteral("menu"), QString::fromUtf8(row.step)});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.errors.contains(QStringLiteral("line 3:"))) << run.errors.toStdString();
    }
}

}  // namespace
}  // namespace minaris::test
