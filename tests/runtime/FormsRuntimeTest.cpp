// The runtime's services as the game calls them, on a small form of the
// tests' own: texts, events and their queue, the wait, the end of the program
// and the checks that keep a long loop responsive.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "forms/RecordWriter.h"
#include "runtime/CreateFlags.h"
#include "runtime/RuntimeError.h"
#include "runtime/qt/QtPlatform.h"
#include "runtime/qt/Widgets.h"
#include "runtime/qt/controls/LabelWidget.h"
#include "runtime/qt/text/Cp932.h"
#include "runtime/qt/text/ShownText.h"
#include "runtime/text/ComposedText.h"
#include "runtime/text/Utf8Text.h"
#include "tests/support/RuntimeFixture.h"
#include "runtime/qt/controls/DeferredWidget.h"

namespace minaris::test {
namespace {

using forms::RecordWriter;
using forms::Tag;

RecordWriter& bounds(RecordWriter& w, int left, int top, int width, int height)
{
    return w.tag(Tag::Bounds)
        .int16(std::int16_t(left))
        .int16(std::int16_t(top))
        .int16(std::int16_t(width))
        .int16(std::int16_t(height));
}

// A form with an edit box, two buttons and two labels: "lbl" has no event
// list, so only handlers of its usual name reach it; "BOUND" declares its
// click under another name.
std::vector<std::uint8_t> smallFormRecord()
{
    RecordWriter w;
    w.tag(Tag::Class).string("SMALL").string("").create(0, formFlag::plainWindow, 0).tag(Tag::Name).string("SMALL");
    bounds(w, 20, 20, Form::outerWidthFor(300), Form::outerHeightFor(200));
    w.tag(Tag::Children);
    w.create(7, controlFlag::visible, 0).tag(Tag::Name).string("EDIT1");
    bounds(w, 10, 10, 80, 22);
    w.create(3, controlFlag::visible, 0).tag(Tag::Name).string("BUTTON1").tag(Tag::Caption).string("B1");
    bounds(w, 10, 40, 60, 22);
    w.create(3, controlFlag::visible, 0).tag(Tag::Name).string("BUTTON2").tag(Tag::Caption).string("B2");
    bounds(w, 80, 40, 60, 22);
    w.create(8, controlFlag::visible, 0).tag(Tag::Name).string("lbl").tag(Tag::Caption).string("label");
    bounds(w, 10, 70, 100, 22);
    w.create(8, controlFlag::visible, 0).tag(Tag::Name).string("BOUND").tag(Tag::Caption).string("bound");
    bounds(w, 10, 100, 100, 22);
    w.tag(Tag::Events).eventList({1, {{108, "ELSEWHERE"}}, 2});
    w.end();
    w.end();
    return w.record();
}

class FormsRuntimeTest : public RuntimeFixture {
protected:
    void loadSmallForm()
    {
        record_ = smallFormRecord();
        const forms::ReadResult result = load(record_);
        ASSERT_FALSE(result.failure.has_value());
        ASSERT_EQ(result.endOffset, record_.size());
        ASSERT_NE(runtime().mainForm(), nullptr);
        ASSERT_TRUE(widgetOf(form())->isVisible());
    }

    Services& services() { return runtime(); }

    std::vector<Text> queuedNames()
    {
        std::vector<Text> names;
        while (auto event = runtime().queue().pop())
            names.push_back(event->exportName);
        return names;
    }

    // keepResponsive as a long loop calls it, a pass at a time with a pause
    // between, until the condition holds; gives up after a generous number of
    // passes rather than hang.
    bool keepResponsiveUntil(const std::function<bool()>& condition)
    {
        for (int pass = 0; pass < 5000 && !condition(); ++pass) {
            for (int i = 0; i < 1024; ++i)
                services().keepResponsive();
            QTest::qSleep(1);
        }
        return condition();
    }

private:
    std::vector<std::uint8_t> record_;
};

TEST_F(FormsRuntimeTest, SetTextRaisesTheChangeOfAnEditBoxOnlyEveryTime)
{
    struct Row {
        const char* label;
        std::vector<const char*> exported;
        const char* control;
        std::size_t perCall;
    };
    const Row rows[] = {
        {"edit box with a change handler", {"FE$EDIT1_CHANGE"}, "EDIT1", 1},
        {"edit box named in other case", {"FE$EDIT1_CHANGE"}, "edit1", 1},
        {"edit box without a change handler", {"FE$BUTTON1_ON", "FE$LBL_CHANGE"}, "EDIT1", 0},
        {"label, even with a change handler of its name", {"FE$LBL_CHANGE", "FE$LBL_CLICK"}, "lbl", 0},
        {"button, even with handlers of its name", {"FE$BUTTON1_CHANGE", "FE$BUTTON1_ON"}, "BUTTON1", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        handlers = HandlerTable();
        for (const char* name : row.exported)
            handlers.add(name, loggingHandler<1>);
        loadSmallForm();
        for (std::size_t call = 1; call <= 3; ++call) {
            // The same text each time: a change is reported all the same.
            services().setText(row.control, "42");
            EXPECT_EQ(runtime().queue().size(), call * row.perCall);
        }
        for (const Text& name : queuedNames())
            EXPECT_EQ(name, "FE$EDIT1_CHANGE");
    }
}

TEST_F(FormsRuntimeTest, TextGivesBackWhatWasSet)
{
    loadSmallForm();
    const Text texts[] = {"", "123", " ", textFromUtf8("変換回数"), textFromUtf8("ミナリス　2003/02/10")};
    for (const char* name : {"EDIT1", "BUTTON1", "lbl"}) {
        for (const Text& text : texts) {
            SCOPED_TRACE(std::string(name) + " given \"" + text + "\"");
            services().setText(name, text);
            EXPECT_EQ(services().text(name), text);
            const QString shown = fromCp932(text);
            QWidget* w = widget(name);
            if (auto* edit = qobject_cast<QLineEdit*>(realWidget(w))) {
                EXPECT_EQ(edit->text(), shown);
            } else if (auto* button = qobject_cast<QPushButton*>(w)) {
                EXPECT_EQ(button->text(), shown);
            } else if (auto* label = dynamic_cast<LabelWidget*>(w)) {
                EXPECT_EQ(label->shownText(), shown);
            } else {
                ADD_FAILURE() << "unexpected widget";
            }
        }
    }
}

TEST_F(FormsRuntimeTest, AnUnknownControlIsARuntimeErrorAtTheCallersLine)
{
    using Call = std::function<void(Services&, unsigned&)>;
    struct Row {
        const char* label;
        Call call;
    };
    // Each call and the reading of its line share a line of this file, so
    // the layout tool must leave these lines as they are.
    // clang-format off
    const Row rows[] = {
        {"text of a name no control has", [](Services& s, unsigned& l) { l = std::source_location::current().line(); s.text("NOPE"); }},
        {"setText on a name no control has", [](Services& s, unsigned& l) { l = std::source_location::current().line(); s.setText("NOPE", "1"); }},
        {"a prefix of a name", [](Services& s, unsigned& l) { l = std::source_location::current().line(); s.text("EDIT"); }},
        {"a longer name", [](Services& s, unsigned& l) { l = std::source_location::current().line(); s.text("EDIT12"); }},
        {"the empty name", [](Services& s, unsigned& l) { l = std::source_location::current().line(); s.text(""); }},
        {"the form's own name", [](Services& s, unsigned& l) { l = std::source_location::current().line(); s.text("SMALL"); }},
    };
    // clang-format on
    loadSmallForm();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        unsigned line = 0;
        try {
            row.call(services(), line);
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.number, ErrorNumber::ControlNotFound);
            EXPECT_NE(line, 0u);
            EXPECT_EQ(error.line, line);
        }
    }
    EXPECT_TRUE(runtime().queue().empty());

    // Without any form there is no control to find either.
    FormsRuntime empty(qtPlatform(), clock, messages, handlers);
    Services& none = empty;
    unsigned line = 0;
    try {
        // clang-format off
        line = std::source_location::current().line(); none.text("EDIT1");
        // clang-format on
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.number, ErrorNumber::ControlNotFound);
        EXPECT_EQ(error.line, line);
    }
}

TEST_F(FormsRuntimeTest, LabelClicksFindTheDeclaredNameFirstThenTheUsualOne)
{
    struct Row {
        const char* label;
        std::vector<std::pair<const char*, HandlerEntry>> exported;
        const char* clicked;
        std::vector<Text> queued;
    };
    const Row rows[] = {
        {"no event list: the usual name, in upper case",
         {{"FE$LBL_CLICK", loggingHandler<1>}},
         "lbl",
         {"FE$LBL_CLICK"}},
        {"export names keep their case", {{"FE$lbl_CLICK", loggingHandler<1>}}, "lbl", {}},
        {"the declared name before the usual one",
         {{"FE$ELSEWHERE", loggingHandler<2>}, {"FE$BOUND_CLICK", loggingHandler<3>}},
         "BOUND",
         {"FE$ELSEWHERE"}},
        {"a declared name without an entry: the usual one",
         {{"FE$BOUND_CLICK", loggingHandler<3>}},
         "BOUND",
         {"FE$BOUND_CLICK"}},
        {"nothing exported", {}, "BOUND", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        handlers = HandlerTable();
        for (const auto& [name, entry] : row.exported)
            handlers.add(name, entry);
        loadSmallForm();
        QTest::mouseClick(widget(row.clicked), Qt::LeftButton);
        EXPECT_EQ(queuedNames(), row.queued);
    }
}

TEST_F(FormsRuntimeTest, WaitRunsOneQueuedHandlerPerCallInArrivalOrder)
{
    handlers.add("FE$BUTTON1_ON", loggingHandler<1>);
    handlers.add("FE$BUTTON2_ON", loggingHandler<2>);
    handlers.add("FE$EDIT1_CHANGE", loggingHandler<3>);
    loadSmallForm();

    QTest::mouseClick(widget("BUTTON1"), Qt::LeftButton);
    QTest::mouseClick(widget("BUTTON2"), Qt::LeftButton);
    services().setText("EDIT1", "7");
    QTest::mouseClick(widget("BUTTON2"), Qt::LeftButton);
    QTest::mouseClick(widget("BUTTON1"), Qt::LeftButton);
    ASSERT_EQ(runtime().queue().size(), 5u);

    const std::vector<int> order{1, 2, 3, 2, 1};
    for (std::size_t i = 0; i < order.size(); ++i) {
        services().wait();
        ASSERT_EQ(handlerLog().size(), i + 1);
        EXPECT_EQ(handlerLog().back(), order[i]);
        EXPECT_EQ(runtime().queue().size(), order.size() - i - 1);
    }
}

TEST_F(FormsRuntimeTest, TheQueueHoldsSixtyFourAndDropsWhatComesAfter)
{
    handlers.add("FE$BUTTON1_ON", loggingHandler<1>);
    handlers.add("FE$BUTTON2_ON", loggingHandler<2>);
    loadSmallForm();
    for (int click = 0; click < 70; ++click)
        QTest::mouseClick(widget("BUTTON1"), Qt::LeftButton);
    EXPECT_EQ(runtime().queue().size(), 64u);

    // A full queue keeps its oldest events: a later click is the one lost.
    QTest::mouseClick(widget("BUTTON2"), Qt::LeftButton);
    ASSERT_EQ(runtime().queue().size(), 64u);
    for (int i = 0; i < 64; ++i)
        services().wait();
    EXPECT_EQ(handlerLog(), std::vector<int>(64, 1));
    EXPECT_TRUE(runtime().queue().empty());

    // Room again once emptied.
    QTest::mouseClick(widget("BUTTON2"), Qt::LeftButton);
    EXPECT_EQ(queuedNames(), std::vector<Text>{"FE$BUTTON2_ON"});
}

TEST_F(FormsRuntimeTest, ClosingTheMainWindowEndsTheProgramAtTheNextWait)
{
    loadSmallForm();
    EXPECT_FALSE(runtime().mainWindowClosed());
    EXPECT_TRUE(widgetOf(form())->close());
    EXPECT_TRUE(runtime().mainWindowClosed());
    EXPECT_FALSE(widgetOf(form())->isVisible());
    try {
        services().wait();
        ADD_FAILURE() << "the wait returned";
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.exitCode, 0);
    }
    // And at every wait after it.
    EXPECT_THROW(services().wait(), ProgramEnd);
}

TEST_F(FormsRuntimeTest, KeepResponsiveProcessesWindowMessagesAndEndsAfterTheClose)
{
    handlers.add("FE$BUTTON1_ON", loggingHandler<1>);
    loadSmallForm();

    // A click that is still a pending window message when the loop starts.
    auto* button = qobject_cast<QPushButton*>(widget("BUTTON1"));
    ASSERT_NE(button, nullptr);
    QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
    ASSERT_TRUE(runtime().queue().empty());
    ASSERT_TRUE(keepResponsiveUntil([&] { return runtime().messageChecks() > 0; }));
    EXPECT_EQ(queuedNames(), std::vector<Text>{"FE$BUTTON1_ON"});
    EXPECT_TRUE(handlerLog().empty()) << "handlers run only in the wait";

    // The window closed from the desktop while the loop goes on.
    QMetaObject::invokeMethod(widgetOf(form()), &QWidget::close, Qt::QueuedConnection);
    int exitCode = -1;
    try {
        keepResponsiveUntil([] { return false; });
    } catch (const ProgramEnd& end) {
        exitCode = end.exitCode;
    }
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(runtime().mainWindowClosed());
}

TEST_F(FormsRuntimeTest, BeepsAreCounted)
{
    loadSmallForm();
    EXPECT_EQ(runtime().beepCount(), 0);
    for (int i = 1; i <= 3; ++i) {
        services().beep();
        EXPECT_EQ(runtime().beepCount(), i);
    }
}

// A composed message is translated as it was made: the pattern and its plural
// form through the catalogue, the arguments as they are.
TEST_F(FormsRuntimeTest, ComposedMessagesAreTranslatedAsTheyWereMade)
{
    loadSmallForm();
    ComposedText hint;
    hint.pattern = MINARIS_TR_N("Minaris", "あと %1 手で揃います。次は Ｆ%2");
    hint.arguments = {ComposedText::shownAsIs("1"), ComposedText::shownAsIs(textFromUtf8("３"))};
    hint.count = 1;
    struct Row {
        const char* language;
        const char* shown;
    };
    const Row rows[] = {{"ja", "あと 1 手で揃います。次は Ｆ３"}, {"en", "1 move to go. Next: F３"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.language);
        ASSERT_TRUE(useLanguage(row.language));
        services().message(hint);
        ASSERT_FALSE(messages.messages().empty());
        EXPECT_EQ(QString::fromStdString(messages.messages().back().text), QString::fromUtf8(row.shown));
    }
    useLanguage("ja");
}

}  // namespace
}  // namespace minaris::test
