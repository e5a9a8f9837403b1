// Records made to be hard on the program, run through the real minaris-script
// with --form: timers that keep the event queue full must not stop the steps,
// and a window without a client area still has its shot.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>

#include "forms/RecordWriter.h"
#include "runtime/CreateFlags.h"
#include "runtime/Resources.h"
#include "tests/support/ScriptRunner.h"

namespace minaris::test {
namespace {

using forms::RecordWriter;
using forms::Tag;
using Bytes = std::vector<std::uint8_t>;

// The main form's record with items added to the form, after its own so that
// they win, and controls ahead of its own: both where its CHILDREN tag stands.
Bytes mainFormWith(const RecordWriter& formItems, const RecordWriter& controls)
{
    const Resource* resource = findResource("RCDATA", "MAINFORM");
    if (!resource)
        return {};
    const Bytes main(resource->data, resource->data + resource->size);
    const Bytes firstLabel = RecordWriter(false).create(8, controlFlag::visible, 0).record();
    auto children = std::search(main.begin(), main.end(), firstLabel.begin(), firstLabel.end()) - 2;
    Bytes record(main.begin(), children);
    record.insert(record.end(), formItems.record().begin(), formItems.record().end());
    record.insert(record.end(), children, children + 2);
    record.insert(record.end(), controls.record().begin(), controls.record().end());
    record.insert(record.end(), children + 2, main.end());
    return record;
}

class HostileRecordRuns : public ::testing::Test {
protected:
    DriverRun run(const Bytes& record, const QStringList& steps)
    {
        QFile file(folder.filePath(QStringLiteral("record")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(record.data()), qint64(record.size()));
        file.close();
        return runDriverSteps(steps, {QStringLiteral("--form"), file.fileName()});
    }
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    QTemporaryDir folder;
};

int movesShown(const QJsonObject& dump)
{
    return dump.value(QStringLiteral("controls")).toObject().value(QStringLiteral("TEXT17")).toString().toInt();
}

// A thousand timers of one millisecond, each tick bound to Ｆ１'s handler:
// the queue is never empty again, and each step is taken once the game has
// handled what the queue held when the step before it was taken.
TEST_F(HostileRecordRuns, TimersThatKeepTheQueueFullLetTheStepsGoOn)
{
    RecordWriter timers(false);
    for (int i = 0; i < 1000; ++i) {
        timers.create(16, 0, 0).tag(Tag::TimerSetting).int16(1).int32(1);
        timers.tag(Tag::Events).eventList({1, {{115, "BUTTON1_ON"}}, 2});
    }
    const DriverRun result = run(mainFormWith(RecordWriter(false), timers),
                                 {QStringLiteral("dump"), QStringLiteral("shot ") + path("shot.png"),
                                  QStringLiteral("resize 700 520"), QStringLiteral("dump"), QStringLiteral("close")});
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    ASSERT_EQ(result.lines.size(), 2);
    const int first = movesShown(result.lines[0]);
    const int second = movesShown(result.lines[1]);
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first) << "the ticks went on being handled between the steps";
    EXPECT_FALSE(QImage(path("shot.png")).isNull());
}

// Bounds that leave the window no client area: its shot is one transparent
// pixel, and once the window is larger, its client area as always.
TEST_F(HostileRecordRuns, AWindowWithoutAClientAreaIsShotAsOneTransparentPixel)
{
    struct Row {
        const char* label;
        RecordWriter items;
    };
    Row rows[] = {
        {"0 x 0", RecordWriter(false)},
        {"negative sizes", RecordWriter(false)},
        {"scale mode 6, 1 x 32767", RecordWriter(false)},
    };
    rows[0].items.tag(Tag::Bounds).int16(0).int16(0).int16(0).int16(0);
    rows[1].items.tag(Tag::Bounds).int16(0).int16(0).int16(-50).int16(-50);
    rows[2].items.tag(Tag::ScaleMode).int16(6).tag(Tag::Bounds).int16(0).int16(0).int16(1).int16(32767);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const DriverRun result = run(mainFormWith(row.items, RecordWriter(false)),
                                     {QStringLiteral("shot ") + path("empty.png"), QStringLiteral("resize 700 520"),
                                      QStringLiteral("shot ") + path("larger.png"), QStringLiteral("dump")});
        EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
        EXPECT_EQ(result.lines.size(), 1);
        const QImage empty(path("empty.png"));
        ASSERT_EQ(empty.size(), QSize(1, 1));
        EXPECT_EQ(qAlpha(empty.pixel(0, 0)), 0);
        EXPECT_EQ(QImage(path("larger.png")).size(), QSize(692, 493));
    }
}

}  // namespace
}  // namespace minaris::test
