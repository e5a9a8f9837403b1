// The drawing model of forms and picture boxes: units per scale mode, the
// palettes and the text attribute, font sizes, the size limit of a text
// screen, and drawings kept through hiding and resizing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <functional>
#include <string>

#include "forms/RecordWriter.h"
#include "runtime/drawing/DrawingSurface.h"
#include "runtime/drawing/Palettes.h"
#include "runtime/drawing/ScaleModes.h"
#include "runtime/qt/Widgets.h"
#include "runtime/qt/drawing/Fonts.h"
#include "runtime/qt/drawing/QtColors.h"
#include "runtime/qt/drawing/SurfacePainting.h"
#include "runtime/text/Utf8Text.h"
#include "tests/support/RecordItems.h"
#include "tests/support/RuntimeFixture.h"

namespace minaris::test {
namespace {

using forms::ReadResult;
using forms::RecordWriter;
using forms::Tag;

// Kinds of control, and none: the form itself.
constexpr int formItself = -1;
constexpr int button = 3;
constexpr int edit = 7;
constexpr int label = 8;
constexpr int pictureBox = 13;

TEST(ScaleModes, UnitsBecomePixelsAtTheDisplaysResolution)
{
    // Different on the two axes, so that an axis taken for the other shows.
    const DisplayResolution resolution{4.0, 5.0};
    struct Row {
        const char* label;
        int mode;
        double value;
        int horizontal, vertical;
    };
    const Row rows[] = {
        {"mode 0: pixels", 0, 100, 100, 100},
        {"mode 0: rounded to the nearest pixel", 0, 12.6, 13, 13},
        {"mode 1: pixels", 1, 100, 100, 100},
        {"mode 1: negative", 1, -37, -37, -37},
        {"mode 2: tenths of a millimetre", 2, 100, 40, 50},
        {"mode 2: rounded down", 2, 13, 5, 7},  // 5.2 and 6.5
        {"mode 2: rounded up", 2, 14, 6, 7},    // 5.6 and 7.0
        {"mode 2: negative", 2, -100, -40, -50},
        {"mode 3: hundredths of a millimetre", 3, 1000, 40, 50},
        {"mode 4: hundredths of an inch", 4, 100, 102, 127},  // 25.4 mm
        {"mode 5: thousandths of an inch", 5, 1000, 102, 127},
        {"mode 6: twips, 1440 to the inch", 6, 1440, 102, 127},
        {"mode 6: one point", 6, 20, 1, 2},  // 1.41 and 1.76
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(toPixels(row.value, row.mode, Axis::Horizontal, resolution), row.horizontal);
        EXPECT_EQ(toPixels(row.value, row.mode, Axis::Vertical, resolution), row.vertical);
    }
}

TEST(ScaleModes, FontSizesInTheModesUnitsRoundToTheNearestUnit)
{
    struct Row {
        int mode;
        int points;
        int units;
    };
    const Row rows[] = {
        {0, 10, 10},  {1, 10, 10}, {2, 10, 35},  // 35.28 tenths of a millimetre
        {2, 12, 42},                             // 42.33
        {3, 10, 353},                            // 352.78
        {4, 10, 14},                             // 13.89 hundredths of an inch
        {5, 10, 139},                            // 138.89
        {5, 9, 125},                             // 125.0
        {6, 10, 200},                            // twips
        {6, 9, 180},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.points << " points in mode " << row.mode);
        EXPECT_EQ(fontSizeInUnits(row.points, row.mode), row.units);
    }
}

// A form "F", and unless controlKind is formItself a control "C" of that kind
// inside its CHILDREN, each with its items.
Record recordOf(const Items& formItems, int controlKind = formItself, const Items& controlItems = {})
{
    RecordWriter w;
    w.tag(Tag::Class).string("F").string("").create(0, formFlags, 0).tag(Tag::Name).string("F");
    if (formItems)
        formItems(w);
    if (controlKind != formItself) {
        w.tag(Tag::Children).create(std::int16_t(controlKind), visible, 0).tag(Tag::Name).string("C");
        w.tag(Tag::Bounds).int16(5).int16(5).int16(80).int16(40);
        if (controlItems)
            controlItems(w);
        w.end();
    }
    return w.end().record();
}

Items boundsItem(int left, int top, int outerWidth, int outerHeight)
{
    return [=](RecordWriter& w) {
        w.tag(Tag::Bounds)
            .int16(std::int16_t(left))
            .int16(std::int16_t(top))
            .int16(std::int16_t(outerWidth))
            .int16(std::int16_t(outerHeight));
    };
}

class DrawingModelTest : public RuntimeFixture {
protected:
    void read(Record record)
    {
        record_ = std::move(record);
        const ReadResult result = load(record_);
        ASSERT_FALSE(result.failure.has_value()) << "failure " << int(*result.failure);
        ASSERT_EQ(result.endOffset, record_.size());
    }
    DrawingSurface& surface() { return *form().surface(); }

private:
    Record record_;
};

Rgb paletteColor(const std::array<ColorValue, 16>& palette, int index)
{
    return shownColor(rgbOf(palette[std::size_t(index)]), QGuiApplication::primaryScreen()->depth());
}

TEST_F(DrawingModelTest, DrawAndBackIndexesPickFromTheColourPalette)
{
    for (int index : {0, 1, 2, 5, 9, 14, 15}) {
        SCOPED_TRACE(::testing::Message() << "index " << index);
        ASSERT_NO_FATAL_FAILURE(
            read(recordOf(withOperand({{Tag::DrawColorIndex, index}, {Tag::BackColorIndex, 15 - index}}))));
        EXPECT_EQ(surface().drawColor(), paletteColor(colorPalette, index));
        EXPECT_EQ(surface().backColor(), paletteColor(colorPalette, 15 - index));
    }
}

TEST_F(DrawingModelTest, TheTextIndexGoesThroughTheTextAttribute)
{
    struct Row {
        const char* label;
        std::vector<std::pair<Tag, int>> items;
        int index;
        int attribute;
        bool reverse;
    };
    const Row rows[] = {
        {"attribute 4 from the start: the dark half becomes bright", {{Tag::TextColorIndex, 0}}, 8, 4, false},
        {"attribute 4: 7 becomes 15", {{Tag::TextColorIndex, 7}}, 15, 4, false},
        {"attribute 4: the bright half stays", {{Tag::TextColorIndex, 12}}, 12, 4, false},
        {"attribute 5: bright and reverse", {{Tag::TextAttribute, 5}, {Tag::TextColorIndex, 3}}, 11, 5, true},
        {"attribute 0: the dark half stays", {{Tag::TextAttribute, 0}, {Tag::TextColorIndex, 3}}, 3, 0, false},
        {"attribute 0: 12 kept as 4, the attribute becomes 1",
         {{Tag::TextAttribute, 0}, {Tag::TextColorIndex, 12}},
         4,
         1,
         true},
        {"attribute 1: 8 kept as 0", {{Tag::TextAttribute, 1}, {Tag::TextColorIndex, 8}}, 0, 1, true},
        {"the top bit is dropped", {{Tag::TextAttribute, 0x8005}, {Tag::TextColorIndex, 2}}, 10, 5, true},
        {"the attribute after the index changes no index",
         {{Tag::TextColorIndex, 12}, {Tag::TextAttribute, 0}},
         12,
         0,
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        ASSERT_NO_FATAL_FAILURE(read(recordOf(withOperand(row.items))));
        EXPECT_EQ(surface().textColorIndex(), row.index);
        EXPECT_EQ(surface().textAttribute(), row.attribute);
        EXPECT_EQ(surface().reverseText(), row.reverse);
        EXPECT_EQ(surface().textColor(), paletteColor(textPalette, row.index));
    }
}

TEST_F(DrawingModelTest, TheBackIndexFillsTheWindow)
{
    // Green is 9 in the colour palette and 12 in the text palette.
    const Items bounds = boundsItem(0, 0, Form::outerWidthFor(200), Form::outerHeightFor(120));
    ASSERT_NO_FATAL_FAILURE(read(recordOf(both(withOperand({{Tag::BackColorIndex, 9}}), bounds))));
    const QImage shot = widgetOf(form())->grab().toImage();
    ASSERT_EQ(shot.size(), QSize(200, 120));
    for (QPoint point : {QPoint(0, 0), QPoint(100, 60), QPoint(199, 119)}) {
        SCOPED_TRACE(::testing::Message() << "at " << point.x() << "," << point.y());
        EXPECT_EQ(shot.pixelColor(point), toQColor(paletteColor(colorPalette, 9)));
    }
}

TEST_F(DrawingModelTest, FontSizesAreReadInTheObjectsUnits)
{
    struct Row {
        std::string label;
        int formMode;
        int controlKind;
        int controlMode;  // of a picture box
        int size;
        std::function<int()> pixels;  // asked once the record is read
    };
    std::vector<Row> rows;
    rows.push_back({"form, mode 0: pixels", 0, formItself, 0, 20, [] { return 20; }});
    rows.push_back({"form, mode 1: pixels", 1, formItself, 0, 20, [] { return 20; }});
    for (int mode = 2; mode <= 6; ++mode) {
        rows.push_back({"form, mode " + std::to_string(mode) + ": points in the mode's units", mode, formItself, 0, 12,
                        [this, mode] { return surface().toPixels(fontSizeInUnits(12, mode), Axis::Vertical); }});
    }
    rows.push_back({"label on a form of mode 0: points", 0, label, 0, 12, [] { return controlFontPixels(12); }});
    rows.push_back({"label on a form of mode 6: points still", 6, label, 0, 12, [] { return controlFontPixels(12); }});
    rows.push_back({"button: points", 0, button, 0, 20, [] { return controlFontPixels(20); }});
    rows.push_back({"picture box of mode 3 on a form of mode 0: its own units", 0, pictureBox, 3, 12, [this] {
                        return form().controls().find("C")->surface()->toPixels(fontSizeInUnits(12, 3), Axis::Vertical);
                    }});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const Items size = withOperand({{Tag::FontSize, row.size}});
        if (row.controlKind == formItself) {
            ASSERT_NO_FATAL_FAILURE(read(recordOf(both(withOperand({{Tag::ScaleMode, row.formMode}}), size))));
            EXPECT_EQ(widgetOf(form())->font().pixelSize(), row.pixels());
        } else {
            Items controlItems = size;
            if (row.controlKind == pictureBox)
                controlItems = both(withOperand({{Tag::ScaleMode, row.controlMode}}), size);
            ASSERT_NO_FATAL_FAILURE(
                read(recordOf(withOperand({{Tag::ScaleMode, row.formMode}}), row.controlKind, controlItems)));
            EXPECT_EQ(widget("C")->font().pixelSize(), row.pixels());
        }
    }
}

TEST_F(DrawingModelTest, FontTagsAccumulateOnOneFont)
{
    const Items fontItems = [](RecordWriter& w) {
        w.tag(Tag::FontSize).int16(14).tag(Tag::FontBold).int16(1).tag(Tag::FontItalic).int16(1);
        w.tag(Tag::FontFace).string("IPAPGothic");
    };
    struct Row {
        const char* label;
        int controlKind;
        int pixels;
    };
    const Row rows[] = {
        {"form", formItself, 14},
        {"label", label, controlFontPixels(14)},
        {"edit box", edit, controlFontPixels(14)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        ASSERT_NO_FATAL_FAILURE(
            read(recordOf(row.controlKind == formItself ? fontItems : Items{}, row.controlKind, fontItems)));
        const QFont font = row.controlKind == formItself ? widgetOf(form())->font() : widget("C")->font();
        EXPECT_EQ(font.pixelSize(), row.pixels);
        EXPECT_TRUE(font.bold());
        EXPECT_TRUE(font.italic());
        EXPECT_EQ(font.family(), QStringLiteral("IPAPGothic"));
    }
}

TEST_F(DrawingModelTest, FontTagsWithOtherTagsBetweenStillAccumulate)
{
    // The widget gets a run of font tags in one step; a run that other tags
    // break up still adds up to one font.
    const Items fontItems = [](RecordWriter& w) {
        w.tag(Tag::FontSize).int16(14).tag(Tag::Caption).string("A");
        w.tag(Tag::FontBold).int16(1).tag(Tag::Name).string("C").tag(Tag::FontItalic).int16(1);
    };
    for (int kind : {label, edit}) {
        SCOPED_TRACE(kind);
        ASSERT_NO_FATAL_FAILURE(read(recordOf(Items{}, kind, fontItems)));
        const QFont font = widget("C")->font();
        EXPECT_EQ(font.pixelSize(), controlFontPixels(14));
        EXPECT_TRUE(font.bold());
        EXPECT_TRUE(font.italic());
    }
}

TEST_F(DrawingModelTest, AFormOfModeZeroIsNoLargerThanItsTextScreen)
{
    const Items screen = [](RecordWriter& w) { w.tag(Tag::TextScreen).int16(30).int16(10); };
    ASSERT_NO_FATAL_FAILURE(read(recordOf(screen)));
    const QSize client = toQSize(surface().textScreenPixels());
    ASSERT_GT(client.width(), 0);
    ASSERT_GT(client.height(), 0);
    const QSize outer(Form::outerWidthFor(client.width()), Form::outerHeightFor(client.height()));

    struct Row {
        const char* label;
        Items before;    // ahead of the TEXT_SCREEN
        QSize declared;  // outer
        bool boundsFirst;
        bool limited;
    };
    const QSize wider(40, -30), taller(-40, 30), larger(40, 30), smaller(-40, -30);
    const Row rows[] = {
        {"wider only", {}, outer + wider, false, true},
        {"taller only", {}, outer + taller, false, true},
        {"wider and taller", {}, outer + larger, false, true},
        {"neither", {}, outer + smaller, false, false},
        {"bounds ahead of the text screen", {}, outer + larger, true, true},
        {"scale mode 1", withOperand({{Tag::ScaleMode, 1}}), outer + larger, false, false},
        {"maximised (not shown)", withOperand({{Tag::Maximized, 1}, {Tag::Shown, 0}}), outer + larger, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const Items bounds = boundsItem(0, 0, row.declared.width(), row.declared.height());
        Items items = row.boundsFirst ? both(bounds, screen) : both(screen, bounds);
        if (row.before)
            items = both(row.before, items);
        ASSERT_NO_FATAL_FAILURE(read(recordOf(items)));
        const QSize size = widgetOf(form())->size();
        const QSize shown(Form::outerWidthFor(size.width()), Form::outerHeightFor(size.height()));
        EXPECT_EQ(shown, row.limited ? outer : row.declared);
    }
}

TEST_F(DrawingModelTest, ATextScreenTooLargeToKeepStopsTheReading)
{
    // A text screen of a huge font would need gigabytes for its bitmap.
    for (int pixels : {800, 2760}) {
        SCOPED_TRACE(pixels);
        const Record record = recordOf(withOperand({{Tag::FontSize, pixels}}));
        const ReadResult result = load(record);
        ASSERT_TRUE(result.failure.has_value());
        EXPECT_EQ(*result.failure, forms::ReadFailure::SystemError);
        EXPECT_EQ(forms::failureMessage(*result.failure), textFromUtf8("システムに異常があります"));
    }
    ASSERT_NO_FATAL_FAILURE(read(recordOf(withOperand({{Tag::FontSize, 40}}))));
}

// What the window shows, before and after being hidden, shown, made smaller
// and larger again.
TEST_F(DrawingModelTest, DrawingsSurviveHidingAndResizing)
{
    struct Row {
        const char* label;
        Items items;
    };
    const Row rows[] = {
        {"scale mode 0: the text screen's bitmap", {}},
        {"scale mode 1, a bitmap kept", withOperand({{Tag::ScaleMode, 1}, {Tag::KeepBitmap, 1}})},
        {"scale mode 1, recorded commands", withOperand({{Tag::ScaleMode, 1}, {Tag::KeepBitmap, 0}})},
    };
    struct Line {
        int x1, y1, x2, y2;
    };
    const Line lines[] = {{10, 10, 150, 10}, {20, 20, 20, 100}, {30, 30, 120, 90}, {170, 100, 40, 15}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const Items items = [row](RecordWriter& w) {
            w.tag(Tag::TextScreen).int16(40).int16(12);
            if (row.items)
                row.items(w);
            w.tag(Tag::BackColorIndex).int16(15).tag(Tag::DrawColorIndex).int16(0);
            boundsItem(0, 0, Form::outerWidthFor(200), Form::outerHeightFor(120))(w);
        };
        ASSERT_NO_FATAL_FAILURE(read(recordOf(items)));
        QWidget* window = widgetOf(form());
        ASSERT_EQ(window->size(), QSize(200, 120));
        Services& services = runtime();
        for (const Line& l : lines)
            services.line(float(l.x1), float(l.y1), float(l.x2), float(l.y2));
        QCoreApplication::processEvents();
        const QImage drawn = window->grab().toImage().convertToFormat(QImage::Format_RGB32);

        const QColor black(Qt::black), white(Qt::white);
        for (const Line& l : lines) {
            SCOPED_TRACE(::testing::Message() << "line from " << l.x1 << "," << l.y1);
            EXPECT_EQ(drawn.pixelColor(l.x1, l.y1), black);
            EXPECT_EQ(drawn.pixelColor(l.x2, l.y2), black);
        }
        EXPECT_EQ(drawn.pixelColor(15, 10), black) << "along the first line";
        EXPECT_EQ(drawn.pixelColor(5, 5), white);
        EXPECT_EQ(drawn.pixelColor(190, 110), white);

        window->hide();
        window->show();
        QCoreApplication::processEvents();
        window->resize(60, 40);
        QCoreApplication::processEvents();
        window->resize(200, 120);
        QCoreApplication::processEvents();
        const QImage again = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(again, drawn);
    }
}

}  // namespace
}  // namespace minaris::test
