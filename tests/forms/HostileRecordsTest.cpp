// Records made to cost as much as the format lets them: windows of the largest
// size in every scale and show mode, kept images by the hundred, controls by
// the thousand. Each must end in a window that the screen bounds or in its
// message, and number its controls by the usual rule.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <functional>
#include <set>

#include "tests/support/RuntimeFixture.h"
#include "forms/ReadFailure.h"
#include "forms/RecordWriter.h"
#include "tests/support/RecordItems.h"
#include "runtime/drawing/DrawingSurface.h"
#include "runtime/text/Utf8Text.h"

namespace minaris::test {
namespace {

using forms::ReadFailure;
using forms::ReadResult;
using forms::RecordWriter;
using forms::Tag;

constexpr std::uint16_t fixedBorderFormFlags = formFlag::plainWindow | 0x0001;  // the first fixed border style
constexpr std::uint16_t hidden = 0;
constexpr std::int16_t largest = 32767;
constexpr int pictureBox = 13;

// A form "F" with its items, and count picture boxes, each with the same items,
// in its children.
Record formRecord(const Items& formItems, std::uint16_t flags = formFlags, int boxes = 0, const Items& boxItems = {})
{
    RecordWriter w;
    w.tag(Tag::Class).string("F").string("").create(0, flags, 0).tag(Tag::Name).string("F");
    if (formItems)
        formItems(w);
    if (boxes > 0) {
        w.tag(Tag::Children);
        for (int i = 0; i < boxes; ++i) {
            w.create(pictureBox, hidden, 0).tag(Tag::Bounds).int16(0).int16(0).int16(20).int16(20);
            if (boxItems)
                boxItems(w);
        }
        w.end();
    }
    return w.end().record();
}

Items hugeBounds(std::int16_t width = largest, std::int16_t height = largest)
{
    return [=](RecordWriter& w) { w.tag(Tag::Bounds).int16(0).int16(0).int16(width).int16(height); };
}

// The client area that a window may have at most.
QSize screenArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry().size();
}

class HostileRecordsTest : public RuntimeFixture {};

TEST_F(HostileRecordsTest, EndInABoundedWindowOrInTheirMessage)
{
    // The fuzzer's find, kept with its findings: a form of scale mode 1 keeping
    // a bitmap, 32767 by 32767.
    QFile findFile(QStringLiteral(MINARIS_SOURCE_DIR "/tests/fuzz/crashes/form-scale-mode-1-bounds-32767-window"));
    ASSERT_TRUE(findFile.open(QIODevice::ReadOnly));
    const QByteArray find = findFile.readAll();
    const Record fuzzed(find.begin(), find.end());
    // A text screen larger than any screen here, declared wider than it but
    // not taller: the declared width still makes the limit apply, in both
    // dimensions, so the window fills the screen's area.
    const Items largeTextScreen = [](RecordWriter& w) {
        w.tag(Tag::FontSize).int16(30).tag(Tag::TextScreen).int16(132).int16(124);
    };
    // A window as large as the screen's area allows, one within it (as the
    // desktop maximises it), or the message.
    enum Outcome { fillsTheArea, withinTheArea, systemError };
    struct Row {
        const char* label;
        Record record;
        Outcome outcome;
    };
    const Row rows[] = {
        {"scale mode 0, minimised", formRecord(both(withOperand({{Tag::Minimized, 1}}), hugeBounds())), fillsTheArea},
        {"scale mode 0, maximised", formRecord(both(withOperand({{Tag::Maximized, 1}}), hugeBounds())), withinTheArea},
        {"scale mode 0, a text screen larger than the screen, declared wider only",
         formRecord(both(largeTextScreen, hugeBounds(largest, 100))), fillsTheArea},
        {"scale mode 1", formRecord(both(withOperand({{Tag::ScaleMode, 1}}), hugeBounds())), fillsTheArea},
        {"scale mode 1, minimised", formRecord(both(withOperand({{Tag::ScaleMode, 1}, {Tag::Minimized, 1}}), hugeBounds())),
         fillsTheArea},
        {"scale mode 1, a fixed border",
         formRecord(both(withOperand({{Tag::ScaleMode, 1}}), hugeBounds()), fixedBorderFormFlags), fillsTheArea},
        {"scale mode 2", formRecord(both(withOperand({{Tag::ScaleMode, 2}}), hugeBounds())), fillsTheArea},
        {"the fuzzer's record", fuzzed, fillsTheArea},
        {"100 picture boxes with huge text screens",
         formRecord({}, formFlags, 100, withOperand({{Tag::FontSize, 120}})), systemError},
        {"600 picture boxes keeping screen-sized bitmaps",
         formRecord(withOperand({{Tag::ScaleMode, 1}}), formFlags, 600, withOperand({{Tag::ScaleMode, 1}})),
         systemError},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const ReadResult result = load(row.record);
        if (row.outcome == systemError) {
            ASSERT_TRUE(result.failure.has_value());
            EXPECT_EQ(*result.failure, ReadFailure::SystemError);
            EXPECT_EQ(forms::failureMessage(*result.failure), textFromUtf8("システムに異常があります"));
            continue;
        }
        ASSERT_FALSE(result.failure.has_value()) << "failure " << int(*result.failure);
        QWidget* window = form().widget();
        QCoreApplication::processEvents();  // shown and painted
        auto bounded = [&](QSize size) {
            return row.outcome == fillsTheArea ? size == screenArea() : size.boundedTo(screenArea()) == size;
        };
        EXPECT_TRUE(bounded(window->size())) << window->width() << " x " << window->height();
        // A shot, and a resize as a user or the driver makes it.
        EXPECT_TRUE(bounded(window->grab().size()));
        window->resize(largest, largest);
        EXPECT_TRUE(bounded(window->size())) << window->width() << " x " << window->height();
    }
}

TEST_F(HostileRecordsTest, KeptImagesOfOneDescriptionAreBoundedTogether)
{
    // What the form keeps, and one picture box of each sort, each well within
    // the bound for one image.
    const Items screenBitmap = withOperand({{Tag::ScaleMode, 1}});
    const Items largeTextScreen = withOperand({{Tag::FontSize, 60}});
    for (const Items& box : {screenBitmap, largeTextScreen}) {
        ASSERT_FALSE(load(formRecord({}, formFlags, 1, box)).failure.has_value());
        const long long formPixels = form().surface()->keptPixels();
        const long long boxPixels = form().controls().front()->surface()->keptPixels();
        ASSERT_LT(boxPixels, DrawingSurface::largestKeptPixels);
        const int most = int((DrawingSurface::largestKeptPixelsTogether - formPixels) / boxPixels);
        SCOPED_TRACE(::testing::Message() << most << " boxes of " << boxPixels << " pixels");

        EXPECT_FALSE(load(formRecord({}, formFlags, most, box)).failure.has_value());
        const ReadResult over = load(formRecord({}, formFlags, most + 1, box));
        ASSERT_TRUE(over.failure.has_value());
        EXPECT_EQ(*over.failure, ReadFailure::SystemError);
    }
}

// On a scaled display (the suite runs on one too) kept images hold the
// display's pixels while those beyond the window's stay within their bound;
// the rest hold the window's, and a description costs no more than its bounds.
TEST_F(HostileRecordsTest, ScaledKeptImagesAddABoundedNumberOfPixels)
{
    const Items screenBitmap = withOperand({{Tag::ScaleMode, 1}});
    ASSERT_FALSE(load(formRecord({}, formFlags, 1, screenBitmap)).failure.has_value());
    const long long boxPixels = form().controls().front()->surface()->keptPixels();
    const int boxes = int(DrawingSurface::largestKeptPixelsTogether / 2 / boxPixels);
    ASSERT_FALSE(load(formRecord({}, formFlags, boxes, screenBitmap)).failure.has_value());

    const qreal ratio = form().widget()->devicePixelRatioF();
    double extra = 0;
    int atTheDisplaysPixels = 0;
    auto count = [&](const DrawingSurface& surface) {
        const QImage* kept = surface.keptBitmap();
        ASSERT_NE(kept, nullptr);
        extra += double(kept->width()) * kept->height() - double(surface.keptPixels());
        atTheDisplaysPixels += kept->devicePixelRatio() == ratio;
    };
    count(*form().surface());
    for (const auto& control : form().controls())
        count(*control->surface());
    SCOPED_TRACE(::testing::Message() << "device pixel ratio " << ratio << ", " << boxes << " boxes");
    EXPECT_LE(extra, double(DrawingSurface::largestExtraKeptPixels));
    // The form's own image comes first and is small.
    EXPECT_EQ(form().surface()->keptBitmap()->devicePixelRatio(), ratio);
    if (ratio > 1) {
        EXPECT_LT(atTheDisplaysPixels, boxes + 1);
    }
}

TEST_F(HostileRecordsTest, ThousandsOfControlsAreNumberedByTheFirstFreeNumberOfTheirKind)
{
    // Kinds whose runs of numbers soon run into each other's starts: buttons
    // from 1300 reach the options' 1400, labels from 1800 the list boxes' 1900.
    const int kinds[] = {3, 4, 8, 9, 16, 3, 3, 8};
    constexpr int count = 6000;
    RecordWriter w;
    w.tag(Tag::Class).string("F").string("").create(0, formFlags, 0).tag(Tag::Shown).int16(0);
    w.tag(Tag::Children);
    for (int i = 0; i < count; ++i)
        w.create(std::int16_t(kinds[i % std::size(kinds)]), hidden, 0);
    const Record record = w.end().end().record();
    ASSERT_FALSE(load(record).failure.has_value());

    const auto& controls = form().controls();
    ASSERT_EQ(controls.size(), std::size_t(count));
    std::set<int> used;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const int kind = kinds[i % std::size(kinds)];
        int expected = 1000 + 100 * kind;
        while (used.contains(expected))
            ++expected;
        used.insert(expected);
        ASSERT_EQ(controls[i]->id(), expected) << "control " << i << " of kind " << kind;
    }
    EXPECT_EQ(controls[0]->id(), 1300);
    EXPECT_EQ(controls[1]->id(), 1400);
}

}  // namespace
}  // namespace minaris::test
