// The controls of every kind as a description creates them: their widgets and
// shared flags, what their own flags change in how they look and take input,
// and the events that real input on them raises.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <climits>
#include <set>
#include <string>
#include <tuple>

#include "forms/RecordWriter.h"
#include "runtime/CreateFlags.h"
#include "runtime/qt/Widgets.h"
#include "runtime/qt/controls/BitmapButton.h"
#include "runtime/qt/controls/DeferredWidget.h"
#include "runtime/qt/controls/LabelWidget.h"
#include "runtime/qt/controls/SimpleComboBox.h"
#include "runtime/qt/text/Cp932.h"
#include "runtime/text/Names.h"
#include "runtime/text/Utf8Text.h"
#include "tests/support/RuntimeFixture.h"

namespace minaris::test {
namespace {

using forms::RecordWriter;
using forms::Tag;

constexpr std::uint16_t shown = controlFlag::visible;
constexpr std::uint16_t multiLine = editFlag2::multiLine;

struct NewControl {
    ObjectKind kind;
    std::uint16_t flags;
    std::uint16_t flags2;
    const char* name;
    QRect bounds;
    const char* caption = nullptr;  // only for the kinds whose caption the reader takes
    std::vector<NewControl> children = {};
};

void writeBounds(RecordWriter& w, QRect r)
{
    w.tag(Tag::Bounds).int16(std::int16_t(r.x())).int16(std::int16_t(r.y()));
    w.int16(std::int16_t(r.width())).int16(std::int16_t(r.height()));
}

void writeControls(RecordWriter& w, const std::vector<NewControl>& controls)
{
    for (const NewControl& c : controls) {
        w.create(std::int16_t(c.kind), c.flags, c.flags2).tag(Tag::Name).string(c.name);
        if (c.caption)
            w.tag(Tag::Caption).string(textFromUtf8(c.caption));
        writeBounds(w, c.bounds);
        if (!c.children.empty()) {
            w.tag(Tag::Children);
            writeControls(w, c.children);
            w.end();
        }
    }
}

std::vector<std::uint8_t> formRecord(const std::vector<NewControl>& controls)
{
    RecordWriter w;
    w.tag(Tag::Class).string("KINDS").string("");
    w.create(0, formFlag::plainWindow, 0).tag(Tag::Name).string("KINDS");
    writeBounds(w, QRect(10, 10, Form::outerWidthFor(420), Form::outerHeightFor(320)));
    w.tag(Tag::Children);
    writeControls(w, controls);
    w.end();
    w.end();
    return w.record();
}

template <typename W>
bool is(QWidget* widget)
{
    return dynamic_cast<W*>(widget) != nullptr;
}

// Where a picture holds ink: pixels much darker than the white around.
struct Ink {
    int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
    bool any() const { return right >= 0; }
    int centreX() const { return (left + right) / 2; }
};

Ink inkOf(const QImage& image, int margin = 3)
{
    Ink ink;
    for (int y = margin; y < image.height() - margin; ++y) {
        for (int x = margin; x < image.width() - margin; ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
    }
    return ink;
}

// Key by key; a line feed is the Enter key.
void typeKeys(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(widget, Qt::Key_Return);
        else
            QTest::keyClicks(widget, QString(c));
    }
}

// The events of a real double click; QTest's own sends only the last.
void doubleClick(QWidget* widget, QPoint at)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

int distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

class ControlKinds : public RuntimeFixture {
protected:
    // Reads a form holding the controls; a refused record ends the test.
    void build(const std::vector<NewControl>& controls)
    {
        record_ = formRecord(controls);
        const forms::ReadResult result = load(record_);
        if (result.failure || result.endOffset != record_.size())
            throw std::runtime_error("the form record was refused");
    }

    Control& control(std::string_view name)
    {
        Control* found = form().controls().find(name);
        if (!found)
            throw std::runtime_error("no control " + std::string(name));
        return *found;
    }

    template <typename W>
    W* widgetAs(std::string_view name)
    {
        W* found = dynamic_cast<W*>(realWidget(widget(name)));
        if (!found)
            throw std::runtime_error("control " + std::string(name) + " has another widget");
        return found;
    }

    // Handlers of the usual names, for these events of these controls.
    void listen(std::initializer_list<const char*> names, std::initializer_list<EventKind> kinds)
    {
        for (const char* name : names) {
            for (EventKind kind : kinds)
                handlers.add(exportNameOf(upperCaseName(name) + Text(eventSuffix(kind))), loggingHandler<0>);
        }
    }

    std::vector<Text> takeQueued()
    {
        std::vector<Text> names;
        while (auto event = runtime().queue().pop())
            names.push_back(event->exportName);
        return names;
    }

    void activateForm()
    {
        QWidget* window = widgetOf(form());
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

private:
    std::vector<std::uint8_t> record_;
};

TEST_F(ControlKinds, EveryKindIsAChildWidgetOfItsParentWithTheSharedFlags)
{
    struct Kind {
        const char* label;
        ObjectKind kind;
        std::uint16_t flags2;
        bool (*isExpectedWidget)(QWidget*);
        bool takesFocus;
        bool canBeShown;
    };
    const Kind kinds[] = {
        {"push button", ObjectKind::Button, 0, is<QPushButton>, true, true},
        {"option button", ObjectKind::Option, 0, is<QRadioButton>, true, true},
        {"check box", ObjectKind::Check, 0, is<QCheckBox>, true, true},
        {"frame", ObjectKind::Frame, 0, is<QGroupBox>, false, true},
        {"single-line edit box", ObjectKind::Edit, 0, is<QLineEdit>, true, true},
        {"multi-line edit box", ObjectKind::Edit, multiLine, is<QPlainTextEdit>, true, true},
        {"label", ObjectKind::Label, 0, is<LabelWidget>, false, true},
        {"list box", ObjectKind::List, 0, is<QListWidget>, true, true},
        {"horizontal scroll bar", ObjectKind::HScroll, 0,
         [](QWidget* w) { return is<QScrollBar>(w) && static_cast<QScrollBar*>(w)->orientation() == Qt::Horizontal; },
         true, true},
        {"vertical scroll bar", ObjectKind::VScroll, 0,
         [](QWidget* w) { return is<QScrollBar>(w) && static_cast<QScrollBar*>(w)->orientation() == Qt::Vertical; },
         true, true},
        {"drop-down list", ObjectKind::Combo, 0x0002,
         [](QWidget* w) { return is<QComboBox>(w) && !static_cast<QComboBox*>(w)->isEditable(); }, true, true},
        {"drop-down list over drop-down", ObjectKind::Combo, 0x0003,
         [](QWidget* w) { return is<QComboBox>(w) && !static_cast<QComboBox*>(w)->isEditable(); }, true, true},
        {"drop-down combo box", ObjectKind::Combo, 0x0001,
         [](QWidget* w) { return is<QComboBox>(w) && static_cast<QComboBox*>(w)->isEditable(); }, true, true},
        {"simple combo box", ObjectKind::Combo, 0, is<SimpleComboBox>, true, true},
        {"item window", ObjectKind::Item, 0, is<LabelWidget>, false, true},
        {"bitmap button", ObjectKind::BitmapButton, 0, is<BitmapButton>, true, true},
        {"timer", ObjectKind::Timer, 0, is<QWidget>, false, false},
        {"media player", ObjectKind::Media, 0, is<QWidget>, false, false},
        {"printer", ObjectKind::Printer, 0, is<QWidget>, false, false},
    };
    const std::uint16_t variants[] = {0x0000, shown, shown | controlFlag::tabStop, shown | controlFlag::disabled,
                                      controlFlag::tabStop | controlFlag::disabled};
    for (const Kind& k : kinds) {
        for (std::uint16_t flags : variants) {
            SCOPED_TRACE(std::string(k.label) + ", flags " + std::to_string(flags));
            build({{k.kind, flags, k.flags2, "C1", QRect(20, 30, 120, 60)}});
            Control& c = control("C1");
            EXPECT_EQ(c.kind(), k.kind);
            // A list or combo box stands in for its widget until it shows.
            QWidget* w = widgetOf(c);
            EXPECT_TRUE(k.isExpectedWidget(realWidget(w)));
            EXPECT_EQ(w->parentWidget(), widgetOf(form()));
            EXPECT_EQ(w->geometry(), QRect(20, 30, 120, 60));
            EXPECT_EQ(w->isVisible(), k.canBeShown && (flags & shown));
            EXPECT_EQ(w->isEnabled(), !(flags & controlFlag::disabled));

            QWidget* focused = realWidget(w);
            focused = focused->focusProxy() ? focused->focusProxy() : focused;
            if (k.takesFocus) {
                // On a click, and never by Tab, whatever the tab-stop flag says.
                EXPECT_EQ(focused->focusPolicy(), Qt::ClickFocus);
            } else {
                EXPECT_EQ(focused->focusPolicy(), Qt::NoFocus);
            }
        }
    }
}

// There is no dialog navigation: Tab and Shift+Tab leave the focus where it
// is, on the window itself or on a control with the tab-stop flag, and raise
// nothing.
TEST_F(ControlKinds, TabMovesTheFocusNowhere)
{
    const std::uint16_t tabStop = shown | controlFlag::tabStop;
    build({{ObjectKind::Button, tabStop, 0, "B1", QRect(5, 5, 80, 24), "B1"},
           {ObjectKind::Edit, tabStop, 0, "E1", QRect(5, 35, 120, 24)},
           {ObjectKind::Check, tabStop, 0, "C1", QRect(5, 65, 120, 24), "C1"},
           {ObjectKind::List, tabStop, 0, "L1", QRect(5, 95, 120, 60)},
           {ObjectKind::Combo, tabStop, 0x0001, "K1", QRect(5, 165, 120, 24)},
           {ObjectKind::Frame,
            shown,
            0,
            "F1",
            QRect(200, 5, 200, 100),
            "F1",
            {{ObjectKind::Option, tabStop, 0, "O1", QRect(10, 20, 120, 24), "O1"},
             {ObjectKind::Button, tabStop, 0, "B2", QRect(10, 50, 80, 24), "B2"}}},
           {ObjectKind::Button, tabStop, 0, "B3", QRect(200, 120, 80, 24), "B3"}});
    listen({"KINDS", "B1", "E1", "C1", "L1", "K1", "F1", "O1", "B2", "B3"},
           {EventKind::On, EventKind::Change, EventKind::SetFocus, EventKind::KillFocus});
    activateForm();
    const char* const focused[] = {nullptr, "B1", "E1", "C1", "L1", "K1", "O1", "B2", "B3"};
    for (const char* name : focused) {
        SCOPED_TRACE(name ? name : "the window");
        QWidget* target = name ? widget(name) : widgetOf(form());
        target->setFocus(Qt::MouseFocusReason);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        takeQueued();
        QTest::keyClick(focus, Qt::Key_Tab);
        QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), focus);
        EXPECT_TRUE(takeQueued().empty());
    }
}

TEST_F(ControlKinds, ControlsInsideAFrameAreChildrenOfItsBox)
{
    build({{ObjectKind::Frame,
            shown,
            0,
            "F1",
            QRect(10, 10, 200, 150),
            "Frame",
            {{ObjectKind::Edit, shown, 0, "E1", QRect(10, 20, 80, 22)},
             {ObjectKind::List, shown, 0, "L1", QRect(10, 50, 80, 60)}}}});
    EXPECT_EQ(widget("E1")->parentWidget(), widget("F1"));
    EXPECT_EQ(widget("L1")->parentWidget(), widget("F1"));
    EXPECT_EQ(widgetAs<QGroupBox>("F1")->title(), QStringLiteral("Frame"));
}

TEST_F(ControlKinds, OptionButtonsSelectOnlyWithinTheirGroupOnRealClicks)
{
    // Group starts: O1 and the check box C1 (which ends O1's group without
    // being in one itself) and O5; the frame's options make a group of their
    // own, and O9 after the frame still belongs with O5 and O6.
    auto option = [](const char* name, std::uint16_t flags, int row) {
        return NewControl{ObjectKind::Option, flags, 0, name, QRect(5, 5 + 22 * row, 120, 20), name};
    };
    build({option("O1", shown | controlFlag::groupStart, 0),
           option("O2", shown, 1),
           option("O3", shown, 2),
           {ObjectKind::Check, shown | controlFlag::groupStart, 0, "C1", QRect(5, 71, 120, 20), "C1"},
           option("O4", shown, 4),
           option("O5", shown | controlFlag::groupStart, 5),
           option("O6", shown, 6),
           {ObjectKind::Frame,
            shown,
            0,
            "F1",
            QRect(200, 5, 150, 100),
            "F1",
            {option("O7", shown, 1), option("O8", shown, 2)}},
           option("O9", shown, 7)});
    const char* options[] = {"O1", "O2", "O3", "O4", "O5", "O6", "O7", "O8", "O9"};

    struct Step {
        const char* clicked;
        std::set<std::string> checked;
    };
    const Step steps[] = {
        {"O1", {"O1"}},
        {"O2", {"O2"}},
        {"O4", {"O2", "O4"}},
        {"O5", {"O2", "O4", "O5"}},
        {"O9", {"O2", "O4", "O9"}},
        {"O7", {"O2", "O4", "O9", "O7"}},
        {"O8", {"O2", "O4", "O9", "O8"}},
        {"O3", {"O3", "O4", "O9", "O8"}},
        {"O3", {"O3", "O4", "O9", "O8"}},
        {"O6", {"O3", "O4", "O6", "O8"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string("clicking ") + step.clicked);
        // Beside the indicator: an option button is clicked on its indicator or its text.
        QTest::mouseClick(widget(step.clicked), Qt::LeftButton, {}, QPoint(8, 10));
        std::set<std::string> checked;
        for (const char* name : options) {
            if (widgetAs<QRadioButton>(name)->isChecked())
                checked.insert(name);
        }
        EXPECT_EQ(checked, step.checked);
    }
}

TEST_F(ControlKinds, PressingAnyButtonRaisesItsOnEvent)
{
    listen({"B1", "O1", "C1", "P1"}, {EventKind::On, EventKind::Click, EventKind::Change});
    build({{ObjectKind::Button, shown, 0, "B1", QRect(5, 5, 80, 24), "B1"},
           {ObjectKind::Option, shown, 0, "O1", QRect(5, 35, 80, 20), "O1"},
           {ObjectKind::Check, shown, 0, "C1", QRect(5, 60, 80, 20), "C1"},
           {ObjectKind::BitmapButton, shown, 0, "P1", QRect(5, 85, 40, 40)}});
    for (const char* name : {"B1", "O1", "C1", "P1", "O1"}) {
        SCOPED_TRACE(name);
        QTest::mouseClick(widget(name), Qt::LeftButton, {}, QPoint(8, 10));
        EXPECT_EQ(takeQueued(), std::vector<Text>{"FE$" + Text(name) + "_ON"});
    }
}

TEST_F(ControlKinds, CheckBoxesCycleThroughTheirStatesOnRealClicks)
{
    struct Row {
        const char* label;
        std::uint16_t flags2;
        std::vector<Qt::CheckState> afterEachClick;
    };
    const Row rows[] = {
        {"two states", 0, {Qt::Checked, Qt::Unchecked, Qt::Checked}},
        {"three states: checked, then indeterminate, then clear",
         0x0001,
         {Qt::Checked, Qt::PartiallyChecked, Qt::Unchecked, Qt::Checked}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        build({{ObjectKind::Check, shown, row.flags2, "C1", QRect(5, 5, 120, 20), "C1"}});
        auto* box = widgetAs<QCheckBox>("C1");
        EXPECT_EQ(box->checkState(), Qt::Unchecked);
        for (Qt::CheckState expected : row.afterEachClick) {
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, 10));
            EXPECT_EQ(box->checkState(), expected);
        }
    }
}

// An edit box of either kind, worked through the same calls.
struct EditUnderTest {
    QWidget* widget;
    QString text() const
    {
        if (auto* line = qobject_cast<QLineEdit*>(widget))
            return line->text();
        return static_cast<QPlainTextEdit*>(widget)->toPlainText();
    }
};

TEST_F(ControlKinds, EditBoxesOfBothKindsTypeByTheirFlags)
{
    struct Row {
        const char* label;
        std::uint16_t flags2;
        const char* typed;
        const char* expected;
        const char* pasted;  // goes in as it is, whatever the flags
    };
    const Row rows[] = {
        {"as typed", 0x0080, "aB1 -", "aB1 -", "xY"},
        {"digits only", 0x0180, "a1b2 3", "123", "x4"},
        {"upper case", 0x0088, "aBc1", "ABC1", "xY"},
        {"lower case", 0x0090, "aBc1", "abc1", "xY"},
        {"upper case wins over lower", 0x0098, "aBc", "ABC", "xY"},
        {"digits only, upper case", 0x0188, "a1", "1", "x"},
    };
    listen({"E1"}, {EventKind::Change});
    for (const Row& row : rows) {
        for (const bool multi : {false, true}) {
            SCOPED_TRACE(std::string(row.label) + (multi ? ", multi-line" : ", single line"));
            build({{ObjectKind::Edit, shown | controlFlag::tabStop, std::uint16_t(row.flags2 | (multi ? multiLine : 0)),
                    "E1", QRect(5, 5, 200, 60)}});
            EditUnderTest edit{realWidget(widget("E1"))};
            edit.widget->setFocus();

            QTest::keyClicks(edit.widget, row.typed);
            EXPECT_EQ(edit.text(), QString::fromUtf8(row.expected));
            // One change for each key that went in, none for a refused one.
            EXPECT_EQ(takeQueued().size(), std::strlen(row.expected));

            QApplication::clipboard()->setText(QString::fromUtf8(row.pasted));
            QTest::keyClick(edit.widget, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(edit.text(), QString::fromUtf8(row.expected) + QString::fromUtf8(row.pasted));
            EXPECT_EQ(takeQueued().size(), 1u);

            // The program's text raises the one change the runtime raises.
            static_cast<Services&>(runtime()).setText("E1", "42");
            EXPECT_EQ(edit.text(), QStringLiteral("42"));
            EXPECT_EQ(takeQueued(), std::vector<Text>{"FE$E1_CHANGE"});
        }
    }
}

TEST_F(ControlKinds, MultiLineBoxesHoldTheirLinesAsTheGamesTextsDo)
{
    build({{ObjectKind::Edit, shown, 0x0044, "E1", QRect(5, 5, 200, 80)}});
    Control& edit = control("E1");
    edit.setCaption("one\r\ntwo\rthree");
    EXPECT_EQ(widgetAs<QPlainTextEdit>("E1")->toPlainText(), QStringLiteral("one\ntwo\nthree"));
    EXPECT_EQ(edit.caption(), "one\r\ntwo\r\nthree");
}

TEST_F(ControlKinds, EditBoxesThatMayNotScrollKeepTheirTextToTheBox)
{
    struct Row {
        const char* label;
        std::uint16_t flags;
        std::uint16_t flags2;
        QSize size;
        QString typed;
        bool allTaken;
    };
    const QString wide(40, QLatin1Char('W'));
    const QString enters(12, QLatin1Char('\n'));
    const Row rows[] = {
        {"one line, not scrolling sideways", shown, 0x0000, {60, 22}, wide, false},
        {"one line, scrolling sideways", shown, 0x0080, {60, 22}, wide, true},
        {"several lines, not scrolling down", shown, multiLine, {120, 60}, enters, false},
        {"several lines, scrolling down", shown, multiLine | 0x0040, {120, 60}, enters, true},
        {"several lines with a vertical scroll bar", shown | 0x0010, multiLine, {120, 60}, enters, true},
        {"several lines, a long line wrapped into more than fit", shown, multiLine, {60, 40}, wide, false},
    };
    listen({"E1"}, {EventKind::Change});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        build({{ObjectKind::Edit, row.flags, row.flags2, "E1", QRect(QPoint(5, 5), row.size)}});
        EditUnderTest edit{realWidget(widget("E1"))};
        edit.widget->setFocus();
        typeKeys(edit.widget, row.typed);
        const QString taken = edit.text();
        if (row.allTaken) {
            EXPECT_EQ(taken, row.typed);
            continue;
        }
        EXPECT_FALSE(taken.isEmpty());
        EXPECT_LT(taken.size(), row.typed.size());
        EXPECT_EQ(takeQueued().size(), std::size_t(taken.size())) << "refused keys raise no change";
        if (auto* line = qobject_cast<QLineEdit*>(edit.widget)) {
            EXPECT_LE(line->fontMetrics().horizontalAdvance(taken), line->width());
        } else {
            auto* box = static_cast<QPlainTextEdit*>(edit.widget);
            EXPECT_LE(box->document()->lineCount() * box->fontMetrics().lineSpacing(), box->viewport()->height());
        }
    }
}

// A key that carries several characters (an input method's word, a run that
// a script types) puts in what its characters typed one by one would: a box of
// digits refuses the others among them, and a box that may not scroll takes
// them while they fit.
TEST_F(ControlKinds, EditBoxesTakeARunOfCharactersAsItsKeysOneByOne)
{
    struct Row {
        const char* label;
        std::uint16_t flags;
        std::uint16_t flags2;
        QSize size;
    };
    const Row rows[] = {
        {"one line", shown, 0x0080, {60, 22}},
        {"one line of digits", shown, 0x0180, {60, 22}},
        {"one line, upper case", shown, 0x0088, {60, 22}},
        {"one line, not scrolling sideways", shown, 0x0000, {60, 22}},
        {"several lines, scrolling down", shown, multiLine | 0x0040, {60, 40}},
        {"several lines of digits, scrolling down", shown, multiLine | 0x0140, {60, 40}},
        {"several lines, not scrolling down", shown, multiLine, {60, 40}},
    };
    const QString typed = QStringLiteral("a1b2 WWWWWWWWWWWWWWWWWWWW 345 cdef あ xyz");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        QString keyByKey;
        for (const bool oneKey : {false, true}) {
            build({{ObjectKind::Edit, row.flags, row.flags2, "E1", QRect(QPoint(5, 5), row.size)}});
            EditUnderTest edit{realWidget(widget("E1"))};
            edit.widget->setFocus();
            auto press = [&edit](const QString& text) {
                QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
                QApplication::sendEvent(edit.widget, &key);
            };
            if (oneKey) {
                press(typed);
                EXPECT_EQ(edit.text(), keyByKey);
            } else {
                for (QChar c : typed)
                    press(QString(c));
                keyByKey = edit.text();
                EXPECT_FALSE(keyByKey.isEmpty());
            }
        }
    }
}

// A box that scrolls down holds as much as an edit box's caption, 8,192 bytes
// of the game's text, however the text comes: a run typed as one key, keys
// one by one, a paste or the Enter key (a line's end is CR LF, two bytes).
// What goes past is refused, never a character cut in two; what is selected
// is room to type in. A single-line box that scrolls sideways holds as much,
// where Qt alone would take 32,767 characters.
TEST_F(ControlKinds, MultiLineBoxesHoldAsMuchAsACaption)
{
    struct Row {
        const char* label;
        std::uint16_t flags2;
        QRect bounds;
        bool multi;
    };
    const Row rows[] = {
        {"several lines, scrolling down", std::uint16_t(multiLine | 0x0040), QRect(5, 5, 200, 100), true},
        {"one line, scrolling sideways", 0x0080, QRect(5, 5, 200, 20), false},
    };
    constexpr qsizetype most = 8192;
    const QString wide = QStringLiteral("あ");  // two bytes
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        build({{ObjectKind::Edit, shown, row.flags2, "E1", row.bounds}});
        QWidget* widget = realWidget(this->widget("E1"));
        auto* lines = qobject_cast<QPlainTextEdit*>(widget);
        auto* line = qobject_cast<QLineEdit*>(widget);
        ASSERT_TRUE(row.multi ? lines != nullptr : line != nullptr);
        const EditUnderTest box{widget};
        auto selectAll = [&] { lines ? lines->selectAll() : line->selectAll(); };
        widget->setFocus();
        auto press = [widget](const QString& text) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
            QApplication::sendEvent(widget, &key);
        };
        press(QString(most - 1, QLatin1Char('a')) + wide + QStringLiteral("more"));
        EXPECT_EQ(box.text(), QString(most - 1, QLatin1Char('a')));
        EXPECT_EQ(control("E1").caption().size(), std::size_t(most - 1));
        press(wide);
        QTest::keyClick(widget, Qt::Key_Return);
        EXPECT_EQ(box.text().size(), most - 1) << "neither fits in one byte";
        press(QStringLiteral("b"));
        EXPECT_EQ(control("E1").caption(), Text(most - 1, 'a') + "b");
        press(QStringLiteral("c"));
        EXPECT_EQ(control("E1").caption().size(), std::size_t(most));

        // A selection is replaced, so its bytes are room.
        selectAll();
        const QString longer = row.multi ? QStringLiteral("\nmore") : QStringLiteral("more");
        QApplication::clipboard()->setText(QString(most, QLatin1Char('d')) + longer);
        if (lines)
            lines->paste();
        else
            QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box.text(), QString(most, QLatin1Char('d')));
        selectAll();
        press(QStringLiteral("e"));
        if (row.multi) {
            QTest::keyClick(widget, Qt::Key_Return);
            press(wide.repeated(5000));
            EXPECT_EQ(box.text(), QStringLiteral("e\n") + wide.repeated((most - 3) / 2));
            EXPECT_EQ(control("E1").caption().size(), std::size_t(most - 1));
        } else {
            press(wide.repeated(5000));
            EXPECT_EQ(box.text(), QStringLiteral("e") + wide.repeated((most - 1) / 2));
            EXPECT_EQ(control("E1").caption().size(), std::size_t(most - 1));
            // Pasted from the program's side of the box, past its room, the
            // text is refused whole rather than kept past the bound.
            line->selectAll();
            QApplication::clipboard()->setText(QString(most + 1, QLatin1Char('f')));
            line->paste();
            EXPECT_EQ(control("E1").caption().size(), std::size_t(most - 1));
        }
    }
}

TEST_F(ControlKinds, MultiLineBoxesWrapUnlessTheyScrollSideways)
{
    struct Row {
        const char* label;
        std::uint16_t flags;
        std::uint16_t flags2;
        bool wraps;
    };
    const Row rows[] = {
        {"no sideways scrolling", shown, multiLine | 0x0040, true},
        {"scrolling sideways", shown, multiLine | 0x00C0, false},
        {"a horizontal scroll bar", shown | 0x0020, multiLine | 0x0040, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        build({{ObjectKind::Edit, row.flags, row.flags2, "E1", QRect(5, 5, 100, 120)}});
        auto* box = widgetAs<QPlainTextEdit>("E1");
        QTest::keyClicks(box, "one two three four five six seven");
        EXPECT_EQ(box->document()->blockCount(), 1);
        EXPECT_EQ(box->document()->lineCount() > 1, row.wraps);
    }
}

TEST_F(ControlKinds, EditBoxesAndLabelsAlignTheirTextByTheirFlags)
{
    enum class Place { Left, Middle, Right };
    struct Row {
        const char* label;
        ObjectKind kind;
        std::uint16_t flags2;
        Place place;
    };
    const Row rows[] = {
        {"edit box", ObjectKind::Edit, 0x0000, Place::Left},
        {"edit box, centred", ObjectKind::Edit, 0x0001, Place::Middle},
        {"edit box, right-aligned", ObjectKind::Edit, 0x0002, Place::Right},
        {"edit box, right wins over centred", ObjectKind::Edit, 0x0003, Place::Right},
        {"multi-line box", ObjectKind::Edit, multiLine, Place::Left},
        {"multi-line box, centred", ObjectKind::Edit, multiLine | 0x0001, Place::Middle},
        {"multi-line box, right-aligned", ObjectKind::Edit, multiLine | 0x0002, Place::Right},
        {"multi-line box, right wins over centred", ObjectKind::Edit, multiLine | 0x0003, Place::Right},
        {"label, wrapped", ObjectKind::Label, 0x0000, Place::Left},
        {"label, unwrapped", ObjectKind::Label, 0x0004, Place::Left},
        {"label, centred", ObjectKind::Label, 0x0001, Place::Middle},
        {"label, right-aligned", ObjectKind::Label, 0x0002, Place::Right},
        {"label, right wins over centred", ObjectKind::Label, 0x0003, Place::Right},
        {"label, right wins over unwrapped", ObjectKind::Label, 0x0006, Place::Right},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        build({{row.kind, shown, row.flags2, "T1", QRect(5, 5, 240, 40)}});
        control("T1").setCaption("MM");
        const Ink ink = inkOf(widget("T1")->grab().toImage());
        ASSERT_TRUE(ink.any());
        const int third = widget("T1")->width() / 3;
        const Place place = ink.centreX() < third ? Place::Left
            : ink.centreX() < 2 * third           ? Place::Middle
                                                  : Place::Right;
        EXPECT_EQ(place, row.place) << "ink from " << ink.left << " to " << ink.right;
    }
}

TEST_F(ControlKinds, LabelsWrapAndShowAmpersandsByTheirFlags)
{
    struct Row {
        const char* label;
        std::uint16_t flags2;
        const char* caption;
    };
    // Each pair differs in one flag only.
    const Row wrapped{"wrapped", 0x0000, "MMM MMM MMM MMM"};
    const Row unwrapped{"unwrapped", 0x0004, "MMM MMM MMM MMM"};
    const Row underlined{"ampersand underlining", 0x0004, "M&&M&M"};
    const Row literal{"ampersand shown", 0x000C, "M&&M&M"};

    auto inkFor = [this](const Row& row) {
        SCOPED_TRACE(row.label);
        build({{ObjectKind::Label, shown, row.flags2, "T1", QRect(5, 5, 60, 80)}});
        control("T1").setCaption(row.caption);
        return inkOf(widget("T1")->grab().toImage(), 0);
    };
    const Ink oneLine = inkFor(unwrapped);
    const Ink severalLines = inkFor(wrapped);
    const int lineHeight = QFontMetrics(widget("T1")->font()).height();
    EXPECT_LT(oneLine.bottom - oneLine.top, lineHeight);
    EXPECT_GT(severalLines.bottom - severalLines.top, 2 * lineHeight);

    // "M&&M&M" shows as "M&MM" with the last M underlined, or as all six characters.
    const Ink mnemonic = inkFor(underlined);
    const Ink asItIs = inkFor(literal);
    EXPECT_GT(asItIs.right - asItIs.left, mnemonic.right - mnemonic.left);
    EXPECT_GT(mnemonic.bottom, oneLine.bottom) << "the underline lies below the letters";
}

// Assistive technology reads a label as a static text named by what it shows
// (that a change of it is announced, the screen reader's test shows).
TEST_F(ControlKinds, LabelsAreStaticTextsNamedByWhatTheyShow)
{
    struct Row {
        ObjectKind kind;
        std::uint16_t flags2;
        const char* caption;
        QString name;
    };
    const Row rows[] = {
        {ObjectKind::Label, 0x0000, "変換回数", QStringLiteral("変換回数")},
        {ObjectKind::Label, 0x0000, " 12   正解です", QStringLiteral("12   正解です")},
        {ObjectKind::Label, 0x0001, "1 2 3 4 5 6 7 8 9 \r", QStringLiteral("1 2 3 4 5 6 7 8 9")},
        {ObjectKind::Label, 0x0000, "two\r\nlines", QStringLiteral("two\nlines")},
        {ObjectKind::Label, 0x0000, "          ", QString()},
        {ObjectKind::Label, 0x0004, "M&&M&M", QStringLiteral("M&MM")},
        {ObjectKind::Label, 0x0004, "end&", QStringLiteral("end")},
        {ObjectKind::Label, 0x000C, "M&&M&M", QStringLiteral("M&&M&M")},
        {ObjectKind::Item, 0x0000, "A&B", QStringLiteral("A&B")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caption);
        build({{row.kind, shown, row.flags2, "T1", QRect(5, 5, 200, 40)}});
        control("T1").setCaption(textFromUtf8(row.caption));
        QAccessibleInterface* label = QAccessible::queryAccessibleInterface(widget("T1"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->role(), QAccessible::StaticText);
        EXPECT_EQ(label->text(QAccessible::Name), row.name);
        control("T1").setCaption("new");
        EXPECT_EQ(label->text(QAccessible::Name), QStringLiteral("new"));
    }
}

TEST_F(ControlKinds, AnItemWindowShowsItsCaptionAsItIs)
{
    build({{ObjectKind::Item, shown | 0x0001, 0, "I1", QRect(5, 5, 100, 40)},
           {ObjectKind::Label, shown | 0x0001, 0x0008, "T1", QRect(5, 50, 100, 40)}});
    for (const char* name : {"I1", "T1"})
        control(name).setCaption("A&B C");
    EXPECT_EQ(control("I1").caption(), "A&B C");
    EXPECT_EQ(widgetAs<LabelWidget>("I1")->shownText(), QStringLiteral("A&B C"));
    // Just as a bordered label that shows ampersands.
    EXPECT_EQ(widget("I1")->grab().toImage(), widget("T1")->grab().toImage());
}

TEST_F(ControlKinds, BoxedControlsHaveAThinBorderOrASunkenEdge)
{
    enum class Edge { None, Thin, Sunken };
    struct Row {
        const char* label;
        ObjectKind kind;
        std::uint16_t flags;
        std::uint16_t flags2;
        Edge edge;
    };
    const Row rows[] = {
        {"edit box", ObjectKind::Edit, shown, 0, Edge::Thin},
        {"edit box, sunken", ObjectKind::Edit, shown | 0x2000, 0, Edge::Sunken},
        {"multi-line box", ObjectKind::Edit, shown, multiLine, Edge::Thin},
        {"multi-line box, sunken", ObjectKind::Edit, shown | 0x2000, multiLine, Edge::Sunken},
        {"list box", ObjectKind::List, shown, 0, Edge::Thin},
        {"list box, sunken", ObjectKind::List, shown | 0x2000, 0, Edge::Sunken},
        {"label", ObjectKind::Label, shown, 0, Edge::None},
        {"label with a border", ObjectKind::Label, shown | 0x0001, 0, Edge::Thin},
        {"item window", ObjectKind::Item, shown, 0, Edge::None},
        {"item window with a border", ObjectKind::Item, shown | 0x0001, 0, Edge::Thin},
        {"bitmap button", ObjectKind::BitmapButton, shown, 0, Edge::None},
        {"bitmap button with a border", ObjectKind::BitmapButton, shown | 0x0001, 0, Edge::Thin},
    };
    const QRgb black = 0;
    auto rgb = [](QColor color) { return color.rgb() & 0xFFFFFF; };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        build({{row.kind, row.flags, row.flags2, "X1", QRect(5, 5, 100, 50)}});
        QWidget* w = widget("X1");
        const QImage image = w->grab().toImage();
        const QRgb corner = image.pixel(0, 0) & 0xFFFFFF;
        const QRgb oppositeCorner = image.pixel(image.width() - 1, image.height() - 1) & 0xFFFFFF;
        const QRgb inside = image.pixel(1, 1) & 0xFFFFFF;
        switch (row.edge) {
        case Edge::None: EXPECT_NE(corner, black); break;
        case Edge::Thin:
            EXPECT_EQ(corner, black);
            EXPECT_EQ(oppositeCorner, black);
            EXPECT_NE(inside, black);
            break;
        case Edge::Sunken:
            EXPECT_EQ(corner, rgb(w->palette().color(QPalette::Dark)));
            EXPECT_EQ(inside, rgb(w->palette().color(QPalette::Shadow)));
            EXPECT_EQ(oppositeCorner, rgb(w->palette().color(QPalette::Light)));
            break;
        }
    }
}

TEST_F(ControlKinds, PasswordsAreHiddenInSingleLineBoxesOnly)
{
    for (const bool multi : {false, true}) {
        SCOPED_TRACE(multi ? "multi-line" : "single line");
        build({{ObjectKind::Edit, shown, std::uint16_t(0x00A0 | (multi ? multiLine : 0)), "E1", QRect(5, 5, 200, 40)}});
        EditUnderTest edit{realWidget(widget("E1"))};
        QTest::keyClicks(edit.widget, "secret");
        EXPECT_EQ(control("E1").caption(), "secret");
        if (auto* line = qobject_cast<QLineEdit*>(edit.widget)) {
            EXPECT_FALSE(line->displayText().contains(QStringLiteral("secret")));
        } else {
            EXPECT_EQ(edit.text(), QStringLiteral("secret"));
        }
    }
}

TEST_F(ControlKinds, ListBoxesReportTheSelectionsTheUserMakes)
{
    struct Click {
        int row;
        Qt::KeyboardModifiers modifiers;
    };
    struct Row {
        const char* label;
        std::uint16_t flags2;
        std::vector<Click> clicks;
        std::set<int> selected;
        const char* caption;
    };
    const Row rows[] = {
        {"single selection", 0x0000, {{0, {}}, {2, {}}}, {2}, "three"},
        {"multiple selection", 0x0002, {{0, {}}, {2, {}}}, {0, 2}, "three"},
        {"multiple selection, one clicked off again", 0x0002, {{0, {}}, {2, {}}, {2, {}}}, {0}, "one"},
        {"extended selection", 0x0004, {{0, {}}, {2, Qt::ShiftModifier}}, {0, 1, 2}, "three"},
        {"extended selection, a plain click", 0x0004, {{0, {}}, {2, Qt::ShiftModifier}, {1, {}}}, {1}, "two"},
        {"extended wins over multiple", 0x0006, {{0, {}}, {2, {}}}, {2}, "three"},
    };
    listen({"L1"}, {EventKind::Change, EventKind::DblClick});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        build({{ObjectKind::List, shown, row.flags2, "L1", QRect(5, 5, 150, 120)}});
        auto* list = widgetAs<QListWidget>("L1");
        list->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
        EXPECT_EQ(control("L1").caption(), "");
        EXPECT_TRUE(takeQueued().empty());

        for (const Click& click : row.clicks) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, click.modifiers,
                              list->visualItemRect(list->item(click.row)).center());
            EXPECT_EQ(takeQueued(), std::vector<Text>{"FE$L1_CHANGE"});
        }
        std::set<int> selected;
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->isSelected())
                selected.insert(i);
        }
        EXPECT_EQ(selected, row.selected);
        EXPECT_EQ(control("L1").caption(), row.caption);
    }
}

TEST_F(ControlKinds, ListBoxesReportKeysAndDoubleClicksButNotTheProgramsSelections)
{
    listen({"L1"}, {EventKind::Change, EventKind::DblClick});
    build({{ObjectKind::List, shown, 0, "L1", QRect(5, 5, 150, 120)}});
    auto* list = widgetAs<QListWidget>("L1");
    list->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});

    list->setCurrentRow(0);
    EXPECT_TRUE(takeQueued().empty());
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(control("L1").caption(), "two");
    EXPECT_EQ(takeQueued(), std::vector<Text>{"FE$L1_CHANGE"});

    doubleClick(list->viewport(), list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(takeQueued(), std::vector<Text>{"FE$L1_DBLCLICK"});
}

// The three kinds of combo box, worked through the same calls.
struct ComboUnderTest {
    QWidget* widget;
    QComboBox* dropDown() const { return qobject_cast<QComboBox*>(realWidget(widget)); }
    SimpleComboBox* simple() const { return dynamic_cast<SimpleComboBox*>(realWidget(widget)); }

    void addItems(const QStringList& items) const
    {
        if (dropDown())
            dropDown()->addItems(items);
        else
            simple()->list()->addItems(items);
    }
    QStringList items() const
    {
        QStringList result;
        const int count = dropDown() ? dropDown()->count() : simple()->list()->count();
        for (int i = 0; i < count; ++i)
            result << (dropDown() ? dropDown()->itemText(i) : simple()->list()->item(i)->text());
        return result;
    }
    void selectFirstQuietly() const
    {
        if (dropDown())
            dropDown()->setCurrentIndex(0);
        else
            simple()->list()->setCurrentRow(0);
    }
    QWidget* keys() const { return dropDown() ? widget : static_cast<QWidget*>(simple()->edit()); }
};

TEST_F(ControlKinds, ComboBoxesReportThePicksTheUserMakes)
{
    struct Row {
        const char* label;
        std::uint16_t flags2;
        bool editable;
    };
    const Row rows[] = {
        {"drop-down list", 0x0002, false},
        {"drop-down combo box", 0x0001, true},
        {"simple combo box", 0x0000, true},
    };
    listen({"CB1"}, {EventKind::Change, EventKind::DblClick});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        build({{ObjectKind::Combo, shown, row.flags2, "CB1", QRect(5, 5, 150, 120)}});
        const ComboUnderTest combo{widget("CB1")};
        combo.addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
        combo.selectFirstQuietly();
        Control& c = control("CB1");
        c.setCaption("two");
        EXPECT_EQ(c.caption(), "two");
        EXPECT_TRUE(takeQueued().empty()) << "the program's choices raise nothing";

        combo.selectFirstQuietly();
        struct Key {
            Qt::Key key;
            const char* caption;
            bool picks;
        };
        const Key keys[] = {{Qt::Key_Down, "two", true},
                            {Qt::Key_Down, "three", true},
                            {Qt::Key_Down, "three", false},
                            {Qt::Key_Up, "two", true}};
        for (const Key& key : keys) {
            QTest::keyClick(combo.keys(), key.key);
            EXPECT_EQ(c.caption(), key.caption);
            EXPECT_EQ(takeQueued().size(), key.picks ? 1u : 0u);
        }

        if (QComboBox* dropDown = combo.dropDown()) {
            // From the pop-up list: the item already shown is no new pick.
            for (const auto& [pickedRow, caption, picks] : {std::tuple{1, "two", false}, std::tuple{0, "one", true}}) {
                dropDown->showPopup();
                QAbstractItemView* view = dropDown->view();
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                                  view->visualRect(view->model()->index(pickedRow, 0)).center());
                EXPECT_FALSE(view->isVisible());
                EXPECT_EQ(c.caption(), caption);
                EXPECT_EQ(takeQueued().size(), picks ? 1u : 0u);
            }
        }

        if (row.editable) {
            auto* line = combo.dropDown() ? combo.dropDown()->lineEdit() : combo.simple()->edit();
            line->selectAll();
            QTest::keyClicks(combo.keys(), "tw");
            EXPECT_EQ(c.caption(), "tw");
            EXPECT_TRUE(takeQueued().empty()) << "typing is no pick";
        }
    }
}

TEST_F(ControlKinds, ASimpleComboBoxShowsItsListAndTakesClicksAndDoubleClicksOnIt)
{
    listen({"CB1"}, {EventKind::Change, EventKind::DblClick});
    build({{ObjectKind::Combo, shown, 0, "CB1", QRect(5, 5, 150, 120)}});
    auto* combo = widgetAs<SimpleComboBox>("CB1");
    QListWidget* list = combo->list();
    list->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    EXPECT_TRUE(list->isVisible());
    EXPECT_GT(list->y(), combo->edit()->y());

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    EXPECT_EQ(control("CB1").caption(), "three");
    EXPECT_EQ(takeQueued(), std::vector<Text>{"FE$CB1_CHANGE"});

    doubleClick(list->viewport(), list->visualItemRect(list->item(2)).center());
    EXPECT_EQ(takeQueued(), std::vector<Text>{"FE$CB1_DBLCLICK"});

    // Typing moves the list along without picking.
    combo->edit()->clear();
    QTest::keyClicks(combo->edit(), "tw");
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(control("CB1").caption(), "tw");
    EXPECT_TRUE(takeQueued().empty());
}

TEST_F(ControlKinds, SortedListsAndCombosKeepTheirItemsInOrder)
{
    struct Row {
        const char* label;
        ObjectKind kind;
        std::uint16_t flags2;
        QStringList expected;
    };
    const QStringList added = {QStringLiteral("pear"), QStringLiteral("apple"), QStringLiteral("fig")};
    const QStringList sorted = {QStringLiteral("apple"), QStringLiteral("fig"), QStringLiteral("pear")};
    const Row rows[] = {
        {"list box", ObjectKind::List, 0x0000, added},
        {"sorted list box", ObjectKind::List, 0x0001, sorted},
        {"drop-down list", ObjectKind::Combo, 0x0002, added},
        {"sorted drop-down list", ObjectKind::Combo, 0x000A, sorted},
        {"sorted drop-down combo box", ObjectKind::Combo, 0x0009, sorted},
        {"simple combo box", ObjectKind::Combo, 0x0000, added},
        {"sorted simple combo box", ObjectKind::Combo, 0x0008, sorted},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        build({{row.kind, shown, row.flags2, "X1", QRect(5, 5, 150, 120)}});
        QStringList items;
        if (row.kind == ObjectKind::List) {
            auto* list = widgetAs<QListWidget>("X1");
            for (const QString& item : added)
                list->addItem(item);
            for (int i = 0; i < list->count(); ++i)
                items << list->item(i)->text();
        } else {
            const ComboUnderTest combo{widget("X1")};
            for (const QString& item : added)
                combo.addItems({item});
            items = combo.items();
        }
        EXPECT_EQ(items, row.expected);
    }
}

TEST_F(ControlKinds, EditListAndComboBoxesReportTheFocus)
{
    struct Row {
        const char* label;
        ObjectKind kind;
        std::uint16_t flags2;
    };
    const Row rows[] = {
        {"edit box", ObjectKind::Edit, 0},
        {"multi-line box", ObjectKind::Edit, multiLine},
        {"list box", ObjectKind::List, 0},
        {"drop-down list", ObjectKind::Combo, 0x0002},
        {"drop-down combo box", ObjectKind::Combo, 0x0001},
        {"simple combo box", ObjectKind::Combo, 0x0000},
    };
    listen({"X1"}, {EventKind::SetFocus, EventKind::KillFocus});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        build({{row.kind, shown | controlFlag::tabStop, row.flags2, "X1", QRect(5, 5, 150, 100)},
               {ObjectKind::Button, shown | controlFlag::tabStop, 0, "B1", QRect(5, 120, 80, 24), "B1"}});
        activateForm();
        widget("B1")->setFocus(Qt::TabFocusReason);
        takeQueued();
        widget("X1")->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(takeQueued(), std::vector<Text>{"FE$X1_SETFOCUS"});
        {
            // A pop-up, such as a context menu, takes the focus only for a while.
            QMenu menu(widgetOf(form()));
            menu.addAction(QStringLiteral("item"));
            menu.popup(widgetOf(form())->mapToGlobal(QPoint(10, 10)));
            menu.close();
            EXPECT_TRUE(takeQueued().empty());
        }
        widget("B1")->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(takeQueued(), std::vector<Text>{"FE$X1_KILLFOCUS"});
    }
}

TEST_F(ControlKinds, ScrollBarsMoveByTheirStepsAndReportTheUsersMoves)
{
    struct Move {
        Qt::Key key;
        int value;
        bool reported;
    };
    struct Row {
        const char* label;
        ObjectKind kind;
        std::vector<Move> moves;
    };
    const Row rows[] = {
        {"horizontal",
         ObjectKind::HScroll,
         {{Qt::Key_Right, 12, true},
          {Qt::Key_PageDown, 17, true},
          {Qt::Key_Right, 19, true},
          {Qt::Key_Right, 20, true},
          {Qt::Key_Right, 20, false},
          {Qt::Key_Home, 10, true},
          {Qt::Key_Left, 10, false},
          {Qt::Key_End, 20, true}}},
        {"vertical",
         ObjectKind::VScroll,
         {{Qt::Key_Down, 12, true},
          {Qt::Key_PageDown, 17, true},
          {Qt::Key_PageUp, 12, true},
          {Qt::Key_Up, 10, true},
          {Qt::Key_Up, 10, false}}},
    };
    listen({"S1"}, {EventKind::Change});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        build({{row.kind, shown, 0, "S1",
                QRect(5, 5, row.kind == ObjectKind::HScroll ? 200 : 20, row.kind == ObjectKind::HScroll ? 20 : 200)}});
        Control& c = control("S1");
        c.setScrollRange(10, 20);
        c.setScrollSteps(2, 5);
        auto* bar = widgetAs<QScrollBar>("S1");
        EXPECT_EQ(bar->value(), 10);
        EXPECT_TRUE(takeQueued().empty());
        for (const Move& move : row.moves) {
            QTest::keyClick(bar, move.key);
            EXPECT_EQ(bar->value(), move.value);
            EXPECT_EQ(takeQueued().size(), move.reported ? 1u : 0u);
        }
        bar->setValue(15);
        EXPECT_TRUE(takeQueued().empty()) << "the program's moves raise nothing";

        // A click on the arrow at the far end moves one small step.
        const QPoint farArrow = row.kind == ObjectKind::HScroll ? QPoint(bar->width() - 4, bar->height() / 2)
                                                                : QPoint(bar->width() / 2, bar->height() - 4);
        QTest::mouseClick(bar, Qt::LeftButton, {}, farArrow);
        EXPECT_EQ(bar->value(), 17);
        EXPECT_EQ(takeQueued(), std::vector<Text>{"FE$S1_CHANGE"});
    }
}

TEST_F(ControlKinds, ControlsShowTheirTextColourOnTheirBackground)
{
    struct Row {
        const char* label;
        ObjectKind kind;
        std::uint16_t flags2;
        bool showsText;
    };
    const Row rows[] = {
        {"push button", ObjectKind::Button, 0, true},
        {"option button", ObjectKind::Option, 0, true},
        {"check box", ObjectKind::Check, 0, true},
        {"frame", ObjectKind::Frame, 0, true},
        {"edit box", ObjectKind::Edit, 0, true},
        {"multi-line box", ObjectKind::Edit, multiLine, true},
        {"label", ObjectKind::Label, 0, true},
        {"list box", ObjectKind::List, 0, true},
        {"drop-down list", ObjectKind::Combo, 0x0002, true},
        {"drop-down combo box", ObjectKind::Combo, 0x0001, true},
        {"simple combo box", ObjectKind::Combo, 0x0000, true},
        {"horizontal scroll bar", ObjectKind::HScroll, 0, false},
        {"vertical scroll bar", ObjectKind::VScroll, 0, false},
    };
    const QRgb blue = qRgb(0, 0, 255);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        build({{row.kind, shown, row.flags2, "X1", QRect(5, 5, 160, 90)}});
        Control& c = control("X1");
        c.setTextColor(0x00FF0000);  // blue: red is the low byte
        c.setBackColor(0x0000FFFF);  // yellow
        c.setCaption("MMMM");
        if (auto* list = qobject_cast<QListWidget*>(realWidget(widget("X1"))))
            list->addItem(QStringLiteral("MMMM"));
        if (auto* combo = qobject_cast<QComboBox*>(realWidget(widget("X1")))) {
            combo->addItem(QStringLiteral("MMMM"));
            combo->setCurrentIndex(0);
        }

        // Styles shade a button's face and a bar's groove, so the background
        // shows as shades of yellow over most of the control.
        const QImage image = widget("X1")->grab().toImage();
        int yellowish = 0;
        int nearestToText = INT_MAX;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                if (std::abs(colour.hue() - 60) <= 8 && colour.saturation() > 128 && colour.value() > 160)
                    ++yellowish;
                nearestToText = std::min(nearestToText, distance(colour.rgb(), blue));
            }
        }
        EXPECT_GT(yellowish, image.width() * image.height() / 2);
        if (row.showsText) {
            EXPECT_LE(nearestToText, 48);
        }
    }
}

TEST_F(ControlKinds, ARunningTimerRaisesTimerAtItsIntervals)
{
    listen({"T1", "T2", "T3"}, {EventKind::Timer});
    build({{ObjectKind::Timer, 0, 0, "T1", QRect()},
           {ObjectKind::Timer, 0, 0, "T2", QRect()},
           {ObjectKind::Timer, 0, 0, "T3", QRect()}});
    control("T1").setTimer(true, 5);
    control("T2").setTimer(false, 5);
    control("T3").setTimer(true, 0);

    // Long enough for the stopped timers to have ticked, had they run.
    std::vector<Text> ticks;
    for (int wait = 0; wait < 1000 && ticks.size() < 3; ++wait) {
        QTest::qWait(5);
        for (const Text& name : takeQueued())
            ticks.push_back(name);
    }
    EXPECT_EQ(ticks, std::vector<Text>(3, "FE$T1_TIMER"));

    control("T1").setTimer(false, 5);
    control("T2").setTimer(true, 5);
    ticks.clear();
    for (int wait = 0; wait < 1000 && ticks.empty(); ++wait) {
        QTest::qWait(5);
        ticks = takeQueued();
    }
    EXPECT_EQ(ticks, std::vector<Text>{"FE$T2_TIMER"});
}

TEST_F(ControlKinds, ABitmapButtonTakesOnlyBitmapsThatTheProgramHolds)
{
    build({{ObjectKind::BitmapButton, shown, 0, "P1", QRect(5, 5, 40, 40)}});
    Control& button = control("P1");
    EXPECT_FALSE(button.setBitmap("NO SUCH BITMAP"));
    EXPECT_FALSE(button.setBitmap("MAINFORM")) << "a resource of another type is no bitmap";
    EXPECT_TRUE(button.setBitmap(""));
    EXPECT_TRUE(widgetAs<BitmapButton>("P1")->bitmap().isNull());
}

TEST_F(ControlKinds, ABitmapButtonShowsItsTipWhenTheMouseRestsOnIt)
{
    build({{ObjectKind::BitmapButton, shown, 0, "P1", QRect(5, 5, 40, 40)}});
    activateForm();
    const Text tip = textFromUtf8("押すと始まります");
    control("P1").setTip(tip);
    QWidget* button = widget("P1");
    const QPoint inside(10, 10);
    QHelpEvent rest(QEvent::ToolTip, inside, button->mapToGlobal(inside));
    QApplication::sendEvent(button, &rest);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), fromCp932(tip));
    QToolTip::hideText();
}

// A screen reader asks an edit box for the word or the sentence at an offset,
// the caret's as it moves by words: every offset answers, with the piece of
// the text around it, however the text begins or ends. (Qt's own answer
// never came for the word at the end, or at the start of a text that begins
// with a blank, and the game froze.)
TEST_F(ControlKinds, AScreenReaderGetsTheWordAtEveryOffsetOfAnEditBox)
{
    struct Row {
        const char* text;
        int offset;
        QAccessible::TextBoundaryType boundary;
        const char* piece;
        int start, end;
    };
    const Row rows[] = {
        {"6", 0, QAccessible::WordBoundary, "6", 0, 1},
        {"6", 1, QAccessible::WordBoundary, "6", 0, 1},
        {" 6", 0, QAccessible::WordBoundary, " ", 0, 1},
        {" 6", 1, QAccessible::WordBoundary, "6", 1, 2},
        {" 6", 2, QAccessible::WordBoundary, "6", 1, 2},
        {"ab cd", 1, QAccessible::WordBoundary, "ab ", 0, 3},
        {"ab cd", 2, QAccessible::WordBoundary, "ab ", 0, 3},
        {"ab cd", 5, QAccessible::WordBoundary, "cd", 3, 5},
        {"問題", 0, QAccessible::WordBoundary, "問題", 0, 2},
        {"問題", 2, QAccessible::WordBoundary, "問題", 0, 2},
        {"", 0, QAccessible::WordBoundary, "", -1, -1},
        {" 6", 2, QAccessible::SentenceBoundary, " 6", 0, 2},
        {"6", 1, QAccessible::SentenceBoundary, "6", 0, 1},
        {"ab cd", 4, QAccessible::CharBoundary, "d", 4, 5},
    };
    build({{ObjectKind::Edit, shown, 0, "E1", QRect(5, 5, 200, 24)}});
    auto* edit = widgetAs<QLineEdit>("E1");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
    ASSERT_NE(accessible, nullptr);
    QAccessibleTextInterface* text = accessible->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_NE(accessible->editableTextInterface(), nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.text) + " at " + std::to_string(row.offset));
        edit->setText(QString::fromUtf8(row.text));
        int start = -9, end = -9;
        EXPECT_EQ(text->textAtOffset(row.offset, row.boundary, &start, &end), QString::fromUtf8(row.piece));
        EXPECT_EQ(start, row.start);
        EXPECT_EQ(end, row.end);
    }
    // Edited through the reader as by typing: within the box's rules.
    edit->setText(QStringLiteral("12"));
    accessible->editableTextInterface()->insertText(1, QStringLiteral("x"));
    EXPECT_EQ(edit->text(), QStringLiteral("1x2"));
    accessible->editableTextInterface()->deleteText(0, 1);
    EXPECT_EQ(edit->text(), QStringLiteral("x2"));
}

}  // namespace
}  // namespace minaris::test
