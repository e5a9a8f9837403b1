// The main window as the embedded MAINFORM record builds it, checked on the
// real widgets: what the player sees, what typing and clicking do, and how a
// faulty record is refused.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <functional>
#include <map>

#include "forms/RecordWriter.h"
#include "runtime/CreateFlags.h"
#include "runtime/qt/Widgets.h"
#include "runtime/qt/controls/LabelWidget.h"
#include "runtime/qt/drawing/Fonts.h"
#include "runtime/qt/text/Cp932.h"
#include "runtime/text/Utf8Text.h"
#include "tests/support/RuntimeFixture.h"
#include "runtime/qt/controls/DeferredWidget.h"

namespace minaris::test {
namespace {

using forms::ReadFailure;
using forms::RecordWriter;
using forms::Tag;

constexpr std::size_t mainFormSize = 2679;

const QString proportional = QStringLiteral("IPAPGothic");
const QString fixed = QStringLiteral("IPAGothic");

struct ControlRow {
    const char* name;
    ObjectKind kind;
    const char* caption;  // UTF-8
    QRect geometry;
    int points;
    const QString& family;
};

// The 22 controls in the order the record creates them.
const ControlRow mainFormControls[] = {
    {"TEXT1", ObjectKind::Label, "ミナリス　2003/02/10", {143, 11, 187, 22}, 16, proportional},
    {"TEXT2", ObjectKind::Label, "１  2  3  4  5  6  7  8  9", {143, 66, 220, 33}, 16, proportional},
    {"BUTTON1", ObjectKind::Button, "Ｆ１", {44, 110, 77, 22}, 12, proportional},
    {"BUTTON2", ObjectKind::Button, "Ｆ２", {44, 154, 77, 22}, 12, proportional},
    {"BUTTON3", ObjectKind::Button, "Ｆ３", {44, 198, 77, 22}, 12, proportional},
    {"BUTTON4", ObjectKind::Button, "Ｆ４", {44, 242, 77, 22}, 12, proportional},
    {"BUTTON5", ObjectKind::Button, "Ｆ５", {44, 286, 77, 22}, 12, proportional},
    {"BUTTON6", ObjectKind::Button, "問題作成", {44, 341, 77, 22}, 10, proportional},
    {"BUTTON7", ObjectKind::Button, "解答", {44, 429, 77, 22}, 10, proportional},
    {"EDIT1", ObjectKind::Edit, "", {132, 341, 44, 22}, 10, proportional},
    {"TEXT11", ObjectKind::Label, "", {374, 110, 253, 33}, 16, fixed},
    {"TEXT12", ObjectKind::Label, " ", {374, 154, 253, 33}, 16, fixed},
    {"TEXT13", ObjectKind::Label, " ", {374, 198, 253, 33}, 16, fixed},
    {"TEXT14", ObjectKind::Label, " ", {374, 242, 253, 33}, 16, fixed},
    {"TEXT15", ObjectKind::Label, " ", {374, 286, 253, 33}, 16, fixed},
    {"TEXT16", ObjectKind::Label, "変換回数", {363, 66, 66, 22}, 12, proportional},
    {"TEXT17", ObjectKind::Label, "", {473, 66, 154, 22}, 13, proportional},
    {"BUTTON8", ObjectKind::Button, "やり直し", {209, 341, 77, 22}, 10, proportional},
    {"TEXT18", ObjectKind::Label, " 操作順序", {44, 385, 77, 22}, 10, proportional},
    {"TEXT3", ObjectKind::Label, "support.minaris.puzzle@example.invalid", {418, 22, 198, 22}, 10, fixed},
    {"TEXT4", ObjectKind::Label, "", {132, 385, 495, 22}, 14, fixed},
    {"TEXT5", ObjectKind::Label, " ", {132, 429, 484, 22}, 14, fixed},
};

class MainForm : public RuntimeFixture { };

TEST_F(MainForm, ReadsTheWholeEmbeddedRecord)
{
    const auto record = mainFormRecord();
    ASSERT_EQ(record.size(), mainFormSize);
    const forms::ReadResult result = load(record);
    EXPECT_FALSE(result.failure.has_value());
    EXPECT_EQ(result.endOffset, mainFormSize);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(MainForm, WindowHasItsCaptionSizeAndPlaceAndIsShown)
{
    Form& main = loadMainForm();
    QWidget* window = widgetOf(main);
    EXPECT_EQ(main.caption(), textFromUtf8("ミナリス"));
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("ミナリス"));

    // The record gives the outer 648x495; the client area is what is left
    // inside the runtime's own frame.
    EXPECT_EQ(window->size(), QSize(640, 468));
    // The offscreen desktop draws no frame, so the outer and the client
    // position coincide with the record's.
    EXPECT_EQ(window->pos(), QPoint(15, 33));
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(15, 33));

    EXPECT_TRUE(window->isWindow());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(runtime().mainForm(), &main);
}

TEST_F(MainForm, ControlsComeInOrderWithTheirNamesKindsCaptionsAndBounds)
{
    Form& main = loadMainForm();
    const auto& controls = main.controls();
    ASSERT_EQ(controls.size(), std::size(mainFormControls));
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlRow& row = mainFormControls[i];
        SCOPED_TRACE(row.name);
        Control& control = *controls[i];
        EXPECT_EQ(control.name(), row.name);
        EXPECT_EQ(control.kind(), row.kind);
        EXPECT_EQ(control.caption(), textFromUtf8(row.caption));
        QWidget* widget = widgetOf(control);
        EXPECT_EQ(widget->parentWidget(), widgetOf(main));
        EXPECT_EQ(widget->geometry(), row.geometry);
        EXPECT_TRUE(widget->isVisible());
        EXPECT_TRUE(widget->isEnabled());

        const QString caption = QString::fromUtf8(row.caption);
        switch (row.kind) {
        case ObjectKind::Button:
            ASSERT_NE(qobject_cast<QPushButton*>(widget), nullptr);
            EXPECT_EQ(static_cast<QPushButton*>(widget)->text(), caption);
            break;
        case ObjectKind::Edit:
            ASSERT_NE(qobject_cast<QLineEdit*>(realWidget(widget)), nullptr);
            EXPECT_EQ(static_cast<QLineEdit*>(realWidget(widget))->text(), caption);
            break;
        case ObjectKind::Label: {
            auto* label = dynamic_cast<LabelWidget*>(widget);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), textFromUtf8(row.caption));
            EXPECT_EQ(label->shownText(), caption);
            break;
        }
        default: ADD_FAILURE() << "no such kind in the main form";
        }
    }
    EXPECT_EQ(main.controls().find("TEXT3")->caption().size(), 38u);
}

TEST_F(MainForm, ControlFontsAreTheIpaFacesAtTheirPointSizes)
{
    loadMainForm();
    for (const ControlRow& row : mainFormControls) {
        SCOPED_TRACE(row.name);
        const QFont font = widget(row.name)->font();
        const QFontInfo resolved(font);
        EXPECT_EQ(resolved.family(), row.family);
        EXPECT_EQ(font.pixelSize(), controlFontPixels(row.points));
        EXPECT_EQ(resolved.pixelSize(), controlFontPixels(row.points));
    }
    // The sizes scale with the points: the big labels are bigger than the
    // small buttons.
    EXPECT_GT(widget("TEXT1")->font().pixelSize(), widget("BUTTON6")->font().pixelSize());
}

// The stand-in faces take the room the described ones do: every caption fits
// its control on one line, the title's date and the count's heading included.
TEST_F(MainForm, CaptionsShowWholeOnTheirOneLine)
{
    loadMainForm();
    for (const ControlRow& row : mainFormControls) {
        const QString caption = QString::fromUtf8(row.caption);
        // The contact address is one word wider than its label in the
        // fixed-pitch face, which stands in at the described face's width.
        if (caption.trimmed().isEmpty() || row.kind == ObjectKind::Edit || std::string_view(row.name) == "TEXT3")
            continue;
        SCOPED_TRACE(row.name);
        QWidget* control = widget(row.name);
        const QFontMetricsF metrics(control->font());
        if (row.kind == ObjectKind::Button) {
            const int margin = control->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, control);
            EXPECT_LE(metrics.horizontalAdvance(caption), control->width() - 2 * margin);
            continue;
        }
        const int alignment = std::string_view(row.name) == "TEXT2" ? Qt::AlignHCenter : Qt::AlignLeft;
        const QRectF shown =
            metrics.boundingRect(QRectF(QPointF(0, 0), QSizeF(control->size())), alignment | Qt::TextWordWrap, caption);
        EXPECT_LE(shown.width(), control->width());
        EXPECT_LT(shown.height(), 2 * metrics.lineSpacing()) << "the caption wraps";
    }
}

// The most frequent colour of an image, and the one farthest from it.
struct Colours {
    QRgb background;
    QRgb farthest;
};

int distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

Colours coloursOf(const QImage& image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) & 0xFFFFFF];
    }
    Colours result{0, 0};
    int most = -1;
    for (const auto& [colour, count] : counts) {
        if (count > most) {
            most = count;
            result.background = colour;
        }
    }
    result.farthest = result.background;
    for (const auto& [colour, count] : counts) {
        if (distance(colour, result.background) > distance(result.farthest, result.background))
            result.farthest = colour;
    }
    return result;
}

TEST_F(MainForm, LabelsPaintTheirTextColourOnTheirBackground)
{
    struct Row {
        const char* name;
        QRgb background;
        QRgb text;  // unused for labels that show only blanks
    };
    const Row rows[] = {
        {"TEXT1", 0xFFFF00, 0xFF0000},  {"TEXT2", 0xFFFFFF, 0xFF00FF},  {"TEXT11", 0xFFFFFF, 0x000000},
        {"TEXT12", 0xFFFFFF, 0x000000}, {"TEXT16", 0xFFFF00, 0xFF0000}, {"TEXT17", 0xFFFFFF, 0x0000FF},
        {"TEXT18", 0x00FFFF, 0x000000}, {"TEXT3", 0xFFFFFF, 0x000000},  {"TEXT4", 0xFFFFFF, 0x0000FF},
        {"TEXT5", 0xFFFFFF, 0xFF0000},
    };
    loadMainForm();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* label = dynamic_cast<LabelWidget*>(widget(row.name));
        ASSERT_NE(label, nullptr);
        const QImage image = label->grab().toImage();
        ASSERT_EQ(image.size(), label->size());
        const Colours colours = coloursOf(image);
        EXPECT_EQ(colours.background, row.background);
        EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, row.background);

        if (label->shownText().trimmed().isEmpty()) {
            EXPECT_EQ(colours.farthest, row.background) << "a blank label shows nothing but its background";
        } else {
            // Edges are blended; the strokes' cores are the text colour itself.
            EXPECT_LE(distance(colours.farthest, row.text), 48)
                << std::hex << "farthest from the background: " << colours.farthest;
        }
    }
}

TEST_F(MainForm, ButtonsAndTheEditBoxCarryTheirColoursInTheirPalettes)
{
    loadMainForm();
    const QPalette edit = realWidget(widget("EDIT1"))->palette();
    EXPECT_EQ(edit.color(QPalette::Text), QColor(Qt::blue));
    EXPECT_EQ(edit.color(QPalette::Base), QColor(Qt::white));
    for (const char* name : {"BUTTON1", "BUTTON6", "BUTTON8"}) {
        SCOPED_TRACE(name);
        const QPalette button = widget(name)->palette();
        EXPECT_EQ(button.color(QPalette::ButtonText), QColor(Qt::black));
        EXPECT_EQ(button.color(QPalette::Button), QColor(Qt::white));
    }
}

TEST_F(MainForm, EditBoxTakesOnlyTypedDigitsButPastedTextAsItIs)
{
    handlers.add("FE$EDIT1_CHANGE", loggingHandler<1>);
    loadMainForm();
    auto* edit = qobject_cast<QLineEdit*>(realWidget(widget("EDIT1")));
    ASSERT_NE(edit, nullptr);
    edit->setFocus();

    QTest::keyClicks(edit, "a1b2");
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
    EXPECT_EQ(static_cast<Services&>(runtime()).text("EDIT1"), "12");
    // Each digit that went in was a change; the refused letters were not.
    EXPECT_EQ(runtime().queue().size(), 2u);

    QApplication::clipboard()->setText(QStringLiteral("x3"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("12x3"));
    EXPECT_EQ(runtime().queue().size(), 3u);

    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), QStringLiteral("12x"));
}

TEST_F(MainForm, ClicksQueueTheHandlerThatTheRecordBinds)
{
    struct Row {
        const char* label;
        std::vector<std::pair<const char*, HandlerEntry>> exported;
        const char* clicked;
        std::vector<Text> queued;
    };
    const Row rows[] = {
        {"button: its ON handler and nothing else",
         {{"FE$BUTTON1_ON", loggingHandler<1>},
          {"FE$BUTTON2_ON", loggingHandler<2>},
          {"FE$MAINFORM_CLICK", loggingHandler<3>}},
         "BUTTON1",
         {"FE$BUTTON1_ON"}},
        {"another button",
         {{"FE$BUTTON1_ON", loggingHandler<1>}, {"FE$BUTTON8_ON", loggingHandler<8>}},
         "BUTTON8",
         {"FE$BUTTON8_ON"}},
        {"label: its click handler, not the form's",
         {{"FE$TEXT11_CLICK", loggingHandler<11>},
          {"FE$TEXT12_CLICK", loggingHandler<12>},
          {"FE$MAINFORM_CLICK", loggingHandler<3>}},
         "TEXT11",
         {"FE$TEXT11_CLICK"}},
        {"label without a click handler", {{"FE$TEXT12_CLICK", loggingHandler<12>}}, "TEXT11", {}},
        {"button without an ON handler", {{"FE$TEXT11_CLICK", loggingHandler<11>}}, "BUTTON1", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        handlers = HandlerTable();
        for (const auto& [name, entry] : row.exported)
            handlers.add(name, entry);
        loadMainForm();
        ASSERT_TRUE(runtime().queue().empty());

        QTest::mouseClick(widget(row.clicked), Qt::LeftButton);

        std::vector<Text> queued;
        while (auto event = runtime().queue().pop()) {
            queued.push_back(event->exportName);
            for (const auto& [name, entry] : row.exported) {
                if (event->exportName == name) {
                    EXPECT_EQ(event->handler, entry);
                }
            }
        }
        EXPECT_EQ(queued, row.queued);
    }
}

TEST_F(MainForm, ButtonClickRunsItsHandlerAtTheNextWait)
{
    handlers.add("FE$BUTTON3_ON", loggingHandler<3>);
    loadMainForm();
    QTest::mouseClick(widget("BUTTON3"), Qt::LeftButton);
    runtime().wait();
    EXPECT_EQ(handlerLog(), std::vector<int>{3});
    EXPECT_TRUE(runtime().queue().empty());
}

TEST_F(MainForm, ControlNamesIgnoreCase)
{
    Form& main = loadMainForm();
    const struct {
        const char* asked;
        const char* found;  // nullptr: none
    } rows[] = {
        {"edit1", "EDIT1"}, {"Edit1", "EDIT1"},  {"button8", "BUTTON8"}, {"text11", "TEXT11"}, {"TEXT1", "TEXT1"},
        {"EDIT", nullptr},  {"EDIT11", nullptr}, {"", nullptr},          {"EDIT1 ", nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.asked);
        Control* control = main.controls().find(row.asked);
        if (!row.found) {
            EXPECT_EQ(control, nullptr);
            continue;
        }
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->name(), row.found);
    }
    Services& services = runtime();
    EXPECT_EQ(services.text("button6"), textFromUtf8("問題作成"));
}

TEST_F(MainForm, FaultyRecordsCannotOpenTheWindow)
{
    using Write = std::function<void(RecordWriter&)>;
    const Write form = [](RecordWriter& w) {
        w.tag(Tag::Class).string("F").string("").create(0, formFlag::plainWindow, 0).tag(Tag::Name).string("F");
    };
    struct Row {
        const char* label;
        Write write;
    };
    const Row rows[] = {
        {"tag 3 among the form's items",
         [&](RecordWriter& w) {
             form(w);
             w.rawTag(3).end();
         }},
        {"tag 3 among a control's items",
         [&](RecordWriter& w) {
             form(w);
             w.tag(Tag::Children).create(8, controlFlag::visible, 0).rawTag(3).end().end();
         }},
        {"a number that is no tag",
         [&](RecordWriter& w) {
             form(w);
             w.rawTag(999).end();
         }},
        {"a control with no form to live in", [](RecordWriter& w) { w.create(8, controlFlag::visible, 0).end(); }},
        {"a kind that CREATE refuses",
         [&](RecordWriter& w) {
             form(w);
             w.tag(Tag::Children).create(1, controlFlag::visible, 0).end().end();
         }},
        {"a form without a window class", [](RecordWriter& w) { w.create(0, formFlag::plainWindow, 0).end(); }},
        {"a colour index beyond the palette",
         [&](RecordWriter& w) {
             form(w);
             w.tag(Tag::BackColorIndex).int16(16).end();
         }},
        {"a form item before any object", [](RecordWriter& w) { w.tag(Tag::Caption).string("x").end(); }},
        {"no form at all", [](RecordWriter& w) { w.end(); }},
        {"no final END", [&](RecordWriter& w) { form(w); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        RecordWriter writer;
        row.write(writer);
        const forms::ReadResult result = load(writer.record());
        ASSERT_TRUE(result.failure.has_value());
        EXPECT_EQ(*result.failure, ReadFailure::CannotOpenWindow);
        if (Form* main = runtime().mainForm()) {
            EXPECT_FALSE(widgetOf(*main)->isVisible());
        }
    }
    const Text message = forms::failureMessage(ReadFailure::CannotOpenWindow);
    EXPECT_EQ(message, textFromUtf8("ウィンドウをオープンできません"));
    EXPECT_EQ(fromCp932(message), QString::fromUtf8("ウィンドウをオープンできません"));
}

TEST_F(MainForm, EveryShorterPrefixOfTheRecordFails)
{
    const auto record = mainFormRecord();
    ASSERT_EQ(record.size(), mainFormSize);
    std::vector<std::size_t> accepted;
    std::vector<std::size_t> otherFailure;
    for (std::size_t length = 0; length < record.size(); ++length) {
        const forms::ReadResult result = load(record.first(length));
        if (!result.failure)
            accepted.push_back(length);
        else if (*result.failure != ReadFailure::CannotOpenWindow)
            otherFailure.push_back(length);
        else if (runtime().mainForm() && widgetOf(*runtime().mainForm())->isVisible())
            ADD_FAILURE() << "a window is shown for the prefix of " << length << " bytes";
    }
    EXPECT_EQ(accepted, std::vector<std::size_t>{});
    EXPECT_EQ(otherFailure, std::vector<std::size_t>{});
}

}  // namespace
}  // namespace minaris::test
