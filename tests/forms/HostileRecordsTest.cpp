// Records made to cost as much as the format lets them: windows of the largest
// size in every scale and show mode, kept images by the hundred, controls by
// the thousand. Each must end in a window that the screen bounds or in its
// message, and number its controls by the usual rule.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <functional>
#include <set>

#include "forms/ReadFailure.h"
#include "forms/RecordWriter.h"
#include "runtime/CreateFlags.h"
#include "runtime/EventQueue.h"
#include "runtime/RuntimeError.h"
#include "runtime/drawing/DrawingSurface.h"
#include "runtime/qt/Widgets.h"
#include "runtime/qt/controls/DeferredWidget.h"
#include "runtime/qt/controls/SimpleComboBox.h"
#include "runtime/qt/drawing/SurfacePainting.h"
#include "runtime/text/Utf8Text.h"
#include "tests/support/RecordItems.h"
#include "tests/support/RuntimeFixture.h"

namespace minaris::test {
namespace {

using forms::EventEntry;
using forms::EventList;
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
QSize screenArea() { return QGuiApplication::primaryScreen()->availableGeometry().size(); }

class HostileRecordsTest : public RuntimeFixture { };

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
        {"scale mode 1, minimised",
         formRecord(both(withOperand({{Tag::ScaleMode, 1}, {Tag::Minimized, 1}}), hugeBounds())), fillsTheArea},
        {"scale mode 1, a fixed border",
         formRecord(both(withOperand({{Tag::ScaleMode, 1}}), hugeBounds()), fixedBorderFormFlags), fillsTheArea},
        {"scale mode 2", formRecord(both(withOperand({{Tag::ScaleMode, 2}}), hugeBounds())), fillsTheArea},
        {"the fuzzer's record", fuzzed, fillsTheArea},
        // Kept bitmaps are made only by drawing: never drawn on, these cost
        // nothing however many they would be.
        {"100 picture boxes with huge text screens, never drawn on",
         formRecord({}, formFlags, 100, withOperand({{Tag::FontSize, 120}})), withinTheArea},
        {"600 picture boxes keeping screen-sized bitmaps, never drawn on",
         formRecord(withOperand({{Tag::ScaleMode, 1}}), formFlags, 600, withOperand({{Tag::ScaleMode, 1}})),
         withinTheArea},
        // One bitmap too large for any drawing is refused all the same.
        {"a picture box with a text screen too large to keep",
         formRecord({}, formFlags, 1, withOperand({{Tag::FontSize, 800}})), systemError},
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
        QWidget* window = widgetOf(form());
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

// A kept bitmap is made by the first drawing on its surface, within the bound
// on all the bitmaps that exist: the drawing that would pass it is refused,
// and a surface started afresh lets its bitmap go.
TEST_F(HostileRecordsTest, KeptImagesAreMadeByDrawingWithinTheirBoundTogether)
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

        ASSERT_FALSE(load(formRecord({}, formFlags, most + 5, box)).failure.has_value());
        QCoreApplication::processEvents();  // shown and painted
        EXPECT_EQ(DrawingSurface::keptPixelsInUse(), 0);
        EXPECT_EQ(keptBitmap(*form().surface()), nullptr);

        runtime().line(0, 0, 10, 10);
        ASSERT_NE(keptBitmap(*form().surface()), nullptr);
        const auto& boxes = form().controls();
        for (int i = 0; i < most; ++i)
            ASSERT_TRUE(boxes[std::size_t(i)]->surface()->drawLine(0, 0, 5, 5)) << "box " << i;
        DrawingSurface& over = *boxes[std::size_t(most)]->surface();
        EXPECT_FALSE(over.drawLine(0, 0, 5, 5));
        EXPECT_EQ(keptBitmap(over), nullptr);
        EXPECT_LE(DrawingSurface::keptPixelsInUse(), DrawingSurface::largestKeptPixelsTogether);

        // A box whose scale mode is set starts afresh: its bitmap goes when
        // it is next used, and another box may have one.
        DrawingSurface& first = *boxes.front()->surface();
        first.setScaleMode(first.scaleMode());
        EXPECT_EQ(keptBitmap(first), nullptr);
        EXPECT_TRUE(over.drawLine(0, 0, 5, 5));
        EXPECT_NE(keptBitmap(over), nullptr);
    }
    ASSERT_FALSE(load(formRecord({})).failure.has_value());
    EXPECT_EQ(DrawingSurface::keptPixelsInUse(), 0) << "the surfaces that went took their bitmaps";
}

// The program's lines on its form need the form's bitmap: when the bitmaps
// that exist leave no room for it, the line is the run-time error of a lack
// of memory, at the line of the program that drew it.
TEST_F(HostileRecordsTest, ALineWithoutRoomForItsBitmapIsARunTimeError)
{
    const Items screenBitmap = withOperand({{Tag::ScaleMode, 1}});
    ASSERT_FALSE(load(formRecord(screenBitmap, formFlags, 1, screenBitmap)).failure.has_value());
    const long long pixels = form().surface()->keptPixels();
    ASSERT_EQ(form().controls().front()->surface()->keptPixels(), pixels);
    const int boxes = int(DrawingSurface::largestKeptPixelsTogether / pixels);
    ASSERT_FALSE(load(formRecord(screenBitmap, formFlags, boxes, screenBitmap)).failure.has_value());
    for (const auto& box : form().controls())
        ASSERT_TRUE(box->surface()->drawLine(0, 0, 5, 5));

    const unsigned line = __LINE__ + 2;
    try {
        runtime().line(0, 0, 10, 10);
        ADD_FAILURE() << "the line was drawn";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.number, ErrorNumber::OutOfMemory);
        EXPECT_EQ(int(error.number), 7);
        EXPECT_EQ(error.line, line);
    }
    EXPECT_EQ(keptBitmap(*form().surface()), nullptr);
    QCoreApplication::processEvents();  // and the window still paints
    EXPECT_FALSE(widgetOf(form())->grab().isNull());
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
    // Each bitmap is made by the first drawing on it.
    runtime().line(0, 0, 1, 1);
    for (const auto& control : form().controls())
        ASSERT_TRUE(control->surface()->drawLine(0, 0, 1, 1));

    const qreal ratio = widgetOf(form())->devicePixelRatioF();
    double extra = 0;
    int atTheDisplaysPixels = 0;
    auto count = [&](const DrawingSurface& surface) {
        const QImage* kept = keptBitmap(surface);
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
    EXPECT_EQ(keptBitmap(*form().surface())->devicePixelRatio(), ratio);
    if (ratio > 1) {
        EXPECT_LT(atTheDisplaysPixels, boxes + 1);
    }
}

// A form "F" with the controls that each write gives, in its children.
Record formWithControls(int count, const std::function<void(RecordWriter&, int)>& control, const Items& formItems = {})
{
    RecordWriter w;
    w.tag(Tag::Class).string("F").string("").create(0, formFlags, 0).tag(Tag::Name).string("F");
    if (formItems)
        formItems(w);
    w.tag(Tag::Children);
    for (int i = 0; i < count; ++i)
        control(w, i);
    return w.end().end().record();
}

EventList eventEntries(std::vector<EventEntry> entries) { return EventList{1, std::move(entries), 2}; }

// Timers that fire faster than any program takes their events fill the queue
// and no more: what comes past 64 is dropped, and nothing runs outside a wait.
TEST_F(HostileRecordsTest, TimersThatKeepTheQueueFullFillItAndNoMore)
{
    handlers.add("FE$TICK", loggingHandler<1>);
    const Record record = formWithControls(1000, [](RecordWriter& w, int) {
        w.create(16, 0, 0).tag(Tag::TimerSetting).int16(1).int32(1);
        w.tag(Tag::Events).eventList(eventEntries({{115, "TICK"}}));
    });
    ASSERT_FALSE(load(record).failure.has_value());
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < 50)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(runtime().queue().size(), EventQueue::capacity);
    EXPECT_TRUE(handlerLog().empty());
}

// A form's event list of 80,000 entries: half bind a handler, half raise the
// start event as they are read, each found at once. The queue keeps its 64.
TEST_F(HostileRecordsTest, LongEventListsRaiseTheStartEventAtOnceEachTime)
{
    handlers.add("FE$F_ON", loggingHandler<1>);
    handlers.add("FE$F_START", loggingHandler<2>);
    std::vector<EventEntry> entries(40000, EventEntry{101, "F_ON"});
    entries.insert(entries.end(), 40000, EventEntry{103, "ANOTHER_START"});
    const Items events = [&entries](RecordWriter& w) { w.tag(Tag::Events).eventList(eventEntries(entries)); };
    ASSERT_FALSE(load(formRecord(events)).failure.has_value());
    ASSERT_EQ(runtime().queue().size(), EventQueue::capacity);
    while (auto event = runtime().queue().pop())
        event->run();
    EXPECT_EQ(handlerLog(), std::vector<int>(EventQueue::capacity, 2));
}

// 9,000 option buttons join one group, however many are in it already; one
// that starts a group starts a new one.
TEST_F(HostileRecordsTest, ThousandsOfOptionsJoinTheirGroup)
{
    constexpr int count = 9000;
    const Record record = formWithControls(count, [](RecordWriter& w, int i) {
        w.create(4, i == count - 1 ? std::uint16_t(visible | controlFlag::groupStart) : visible, 0);
    });
    ASSERT_FALSE(load(record).failure.has_value());
    auto group = [this](std::size_t i) {
        return qobject_cast<QRadioButton*>(widgetOf(*form().controls()[i]))->group();
    };
    ASSERT_NE(group(0), nullptr);
    EXPECT_EQ(group(0)->buttons().size(), count - 1);
    EXPECT_EQ(group(count - 2), group(0));
    EXPECT_NE(group(count - 1), group(0));
    EXPECT_EQ(group(count - 1)->buttons().size(), 1);
}

// The desktop gives a program at most 10,000 windows: a description of more
// controls than that, on all its forms together, has a window that cannot be
// made. Below the bound every kind is made.
TEST_F(HostileRecordsTest, MoreThanTenThousandControlsAreAWindowThatCannotBeMade)
{
    const int kinds[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    auto controls = [&kinds](int count) {
        return formWithControls(count, [&kinds](RecordWriter& w, int i) {
            w.create(std::int16_t(kinds[std::size_t(i) % std::size(kinds)]), 0, 0);
        });
    };
    const ReadResult most = load(controls(10000));
    ASSERT_FALSE(most.failure.has_value());
    EXPECT_EQ(form().controls().size(), 10000u);

    const ReadResult over = load(controls(10001));
    ASSERT_TRUE(over.failure.has_value());
    EXPECT_EQ(*over.failure, ReadFailure::CannotOpenWindow);
    EXPECT_EQ(forms::failureMessage(*over.failure), textFromUtf8("ウィンドウをオープンできません"));

    // Counted over every form of the description.
    RecordWriter w;
    for (const char* name : {"F", "G"}) {
        w.tag(Tag::Class).string(name).string("").create(0, formFlags, 0).tag(Tag::Children);
        for (int i = 0; i < 5001; ++i)
            w.create(8, 0, 0);
        w.end();
    }
    const ReadResult twoForms = load(w.end().record());
    ASSERT_TRUE(twoForms.failure.has_value());
    EXPECT_EQ(*twoForms.failure, ReadFailure::CannotOpenWindow);
}

// Every form after the main one is a window too, and counts among the 10,000
// with the controls.
TEST_F(HostileRecordsTest, FurtherFormsCountAmongTheTenThousandWindows)
{
    auto record = [](int labels, int furtherForms) {
        RecordWriter w;
        w.tag(Tag::Class).string("F").string("").create(0, formFlags, 0).tag(Tag::Name).string("F");
        w.tag(Tag::Children);
        for (int i = 0; i < labels; ++i)
            w.create(8, 0, 0);
        w.end();
        for (int i = 0; i < furtherForms; ++i)
            w.create(0, formFlags, 0).tag(Tag::Shown).int16(0);
        return w.end().record();
    };
    struct Row {
        const char* label;
        int labels;
        int furtherForms;
        bool opens;
    };
    const Row rows[] = {
        {"9,999 controls and one more form", 9999, 1, true},
        {"10,000 controls and one more form", 10000, 1, false},
        {"9,900 controls and 100 more forms", 9900, 100, true},
        {"9,900 controls and 101 more forms", 9900, 101, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const ReadResult result = load(record(row.labels, row.furtherForms));
        EXPECT_EQ(!result.failure.has_value(), row.opens);
        if (result.failure) {
            EXPECT_EQ(*result.failure, ReadFailure::CannotOpenWindow);
        }
    }
}

// Captions of thousands of characters that no font draws: bytes that do not
// decode, and 0xA0, which decodes to a character of the private use area
// that code page 932 has no bytes for. The window shows them, and the program
// reads them back as the conversion leaves them.
TEST_F(HostileRecordsTest, LongCaptionsThatNoFontDrawsAreShownAndReadBack)
{
    struct Row {
        const char* label;
        Text caption;
        Text readBack;
    };
    const Row rows[] = {
        {"bytes that do not decode", Text(11776, '\xFF'), Text(11776, '?')},
        {"0xA0", Text(11776, '\xA0'), Text(11776, '?')},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const Record record = formWithControls(20, [&row](RecordWriter& w, int i) {
            w.create(3, visible, 0).tag(Tag::Caption).string(row.caption);
            w.tag(Tag::Bounds).int16(10).int16(std::int16_t(10 + 20 * i)).int16(200).int16(20);
            w.tag(Tag::Name).string("B" + std::to_string(i));
        });
        ASSERT_FALSE(load(record).failure.has_value());
        QCoreApplication::processEvents();  // shown and painted
        EXPECT_FALSE(widgetOf(form())->grab().isNull());
        EXPECT_EQ(runtime().text("B19"), row.readBack);
    }
}

// A list box or simple combo box far larger than its window is made as it
// first shows, and in that first paint draws only what the window shows of it
// (a picture of all 32767 x 32767 pixels would be 4 GB): the same picture as
// once it paints itself.
TEST_F(HostileRecordsTest, ListsLargerThanTheirWindowPaintWhatShowsOfThemFirst)
{
    struct Row {
        const char* label;
        std::int16_t kind;
    };
    for (const Row row : {Row{"a list box", 9}, Row{"a simple combo box", 12}}) {
        SCOPED_TRACE(row.label);
        const Record record = formWithControls(
            1,
            [&row](RecordWriter& w, int) {
                w.create(row.kind, visible, 0).tag(Tag::Bounds).int16(7).int16(5).int16(largest).int16(largest);
                w.tag(Tag::Name).string("L");
            },
            both(withOperand({{Tag::ScaleMode, 1}}), hugeBounds(300, 200)));
        ASSERT_FALSE(load(record).failure.has_value());
        auto* standIn = dynamic_cast<DeferredWidget*>(widget("L"));
        ASSERT_NE(standIn, nullptr);
        ASSERT_FALSE(standIn->isMade());
        QWidget* window = widgetOf(form());
        const QImage first = window->grab().toImage();
        ASSERT_TRUE(standIn->isMade());
        ASSERT_GT(first.width(), 100);
        EXPECT_EQ(first, window->grab().toImage());
    }
}

// Drop-down combo boxes, editable or not, are made as list boxes are: when they
// first show, or when the program gives them a text. Until then each is a
// plain widget, so thousands of hidden or covered ones cost little.
TEST_F(HostileRecordsTest, DropDownCombosAreMadeWhenTheyFirstShowOrTakeAText)
{
    const Record record = formWithControls(
        4,
        [](RecordWriter& w, int i) {
            const std::uint16_t shape = i % 2 ? comboFlag2::dropDown : comboFlag2::dropDownList;
            w.create(12, i < 2 ? visible : hidden, shape).tag(Tag::Name).string("C" + std::to_string(i));
            w.tag(Tag::Bounds).int16(std::int16_t(10 + 110 * i)).int16(10).int16(100).int16(20);
        },
        both(withOperand({{Tag::ScaleMode, 1}}), hugeBounds(500, 200)));
    ASSERT_FALSE(load(record).failure.has_value());
    auto standIn = [this](int i) { return dynamic_cast<DeferredWidget*>(widget("C" + std::to_string(i))); };
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(standIn(i), nullptr) << i;
        EXPECT_FALSE(standIn(i)->isMade()) << i;
    }
    (void)widgetOf(form())->grab();
    EXPECT_TRUE(standIn(0)->isMade());
    EXPECT_TRUE(standIn(1)->isMade());
    EXPECT_FALSE(standIn(2)->isMade());
    runtime().setText("C3", "x");
    EXPECT_TRUE(standIn(3)->isMade());
    EXPECT_EQ(runtime().text("C3"), "x");
    EXPECT_EQ(qobject_cast<QComboBox*>(realWidget(standIn(3)))->currentText(), QStringLiteral("x"));
}

// Edit boxes of either kind are made when they first show or take the focus;
// until then each is a plain widget that keeps the box's text, so thousands
// of covered or hidden ones cost little. What the program gives a box, and
// reads back, is the same either way, and a box given the focus takes keys.
TEST_F(HostileRecordsTest, EditBoxesAreMadeWhenTheyFirstShowOrTakeTheFocus)
{
    const Record record = formWithControls(
        4,
        [](RecordWriter& w, int i) {
            const std::uint16_t shape = i % 2 ? editFlag2::multiLine : 0;
            w.create(7, i < 2 ? visible : hidden, shape).tag(Tag::Name).string("E" + std::to_string(i));
            w.tag(Tag::Caption).string("text " + std::to_string(i));
            w.tag(Tag::Bounds).int16(std::int16_t(10 + 110 * i)).int16(10).int16(100).int16(40);
        },
        both(withOperand({{Tag::ScaleMode, 1}}), hugeBounds(500, 200)));
    ASSERT_FALSE(load(record).failure.has_value());
    auto standIn = [this](int i) { return dynamic_cast<DeferredWidget*>(widget("E" + std::to_string(i))); };
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(standIn(i), nullptr) << i;
        EXPECT_FALSE(standIn(i)->isMade()) << i;
        EXPECT_EQ(runtime().text("E" + std::to_string(i)), "text " + std::to_string(i));
    }
    (void)widgetOf(form())->grab();
    EXPECT_TRUE(standIn(0)->isMade());
    EXPECT_TRUE(standIn(1)->isMade());
    EXPECT_EQ(qobject_cast<QLineEdit*>(realWidget(standIn(0)))->text(), QStringLiteral("text 0"));
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(realWidget(standIn(1)))->toPlainText(), QStringLiteral("text 1"));
    runtime().setText("E2", "given\r\nlater");
    EXPECT_FALSE(standIn(2)->isMade());
    EXPECT_EQ(runtime().text("E2"), "given\r\nlater");

    // A stand-in given the focus passes it on to its box, made for it.
    QWidget* window = widgetOf(form());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    standIn(3)->show();
    ASSERT_FALSE(standIn(3)->isMade());
    standIn(3)->setFocus(Qt::ShortcutFocusReason);
    ASSERT_TRUE(standIn(3)->isMade());
    auto* box = qobject_cast<QPlainTextEdit*>(realWidget(standIn(3)));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->hasFocus());
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, "!");
    EXPECT_EQ(runtime().text("E3"), "text 3!");
}

// A caption of any kind, a window's title and an edit box's text are shown as
// far as a label's would be, 8,192 bytes without a character cut in half, and
// the record runs; so is a text that the program gives a combo box. Buttons
// and frames keep their whole caption, as a label does; what a box or a title
// holds is what it shows.
TEST_F(HostileRecordsTest, CaptionsOfEveryKindAreShownAsFarAsALabelsAre)
{
    // 8,191 bytes, then a two-byte character across the bound.
    const Text caption = Text(8191, 'A') + "\x82\xA0" + Text(100000, 'B');
    const QString shown(8191, QLatin1Char('A'));
    const Text held(8191, 'A');
    struct Row {
        const char* label;
        std::int16_t kind;
        std::uint16_t flags2;
        std::function<QString(QWidget*)> widgetText;
        Text readBack;
    };
    const Row rows[] = {
        {"a button", 3, 0, [](QWidget* w) { return qobject_cast<QAbstractButton*>(w)->text(); }, caption},
        {"an option", 4, 0, [](QWidget* w) { return qobject_cast<QAbstractButton*>(w)->text(); }, caption},
        {"a check box", 5, 0, [](QWidget* w) { return qobject_cast<QAbstractButton*>(w)->text(); }, caption},
        {"a frame", 6, 0, [](QWidget* w) { return qobject_cast<QGroupBox*>(w)->title(); }, caption},
        {"an edit line", 7, 0, [](QWidget* w) { return qobject_cast<QLineEdit*>(realWidget(w))->text(); }, held},
        {"an edit area", 7, editFlag2::multiLine,
         [](QWidget* w) { return qobject_cast<QPlainTextEdit*>(realWidget(w))->toPlainText(); }, held},
        {"a simple combo", 12, 0,
         [](QWidget* w) { return dynamic_cast<SimpleComboBox*>(realWidget(w))->edit()->text(); }, held},
        {"an editable drop-down combo", 12, comboFlag2::dropDown,
         [](QWidget* w) { return qobject_cast<QComboBox*>(realWidget(w))->currentText(); }, held},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // A combo box takes no caption from a record, only from the program.
        const bool combo = row.kind == 12;
        const Record record = formWithControls(1, [&](RecordWriter& w, int) {
            w.create(row.kind, visible, row.flags2).tag(Tag::Name).string("C");
            if (!combo)
                w.tag(Tag::Caption).string(caption);
        });
        ASSERT_FALSE(load(record).failure.has_value());
        if (combo)
            runtime().setText("C", caption);
        EXPECT_EQ(row.widgetText(widget("C")), shown);
        EXPECT_EQ(runtime().text("C"), row.readBack);
    }

    SCOPED_TRACE("the form's title");
    ASSERT_FALSE(
        load(formRecord([&caption](RecordWriter& w) { w.tag(Tag::Caption).string(caption); })).failure.has_value());
    EXPECT_EQ(widgetOf(form())->windowTitle(), shown);
    EXPECT_EQ(form().caption(), held);
}

// Bounds that leave a form no client area are a window all the same, which
// paints and can be made larger.
TEST_F(HostileRecordsTest, WindowsWithoutAClientAreaAreWindows)
{
    struct Row {
        const char* label;
        Items items;
    };
    const Row rows[] = {
        {"0 x 0", [](RecordWriter& w) { w.tag(Tag::Bounds).int16(0).int16(0).int16(0).int16(0); }},
        {"negative sizes", [](RecordWriter& w) { w.tag(Tag::Bounds).int16(0).int16(0).int16(-50).int16(-50); }},
        {"scale mode 6, 1 x 32767",
         [](RecordWriter& w) {
             w.tag(Tag::ScaleMode).int16(6).tag(Tag::Bounds).int16(0).int16(0).int16(1).int16(32767);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        ASSERT_FALSE(load(formRecord(row.items)).failure.has_value());
        QCoreApplication::processEvents();
        QWidget* window = widgetOf(form());
        EXPECT_TRUE(window->width() == 0 || window->height() == 0) << window->width() << " x " << window->height();
        window->resize(692, 493);
        QCoreApplication::processEvents();
        EXPECT_EQ(window->grab().size(), QSize(692, 493));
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
