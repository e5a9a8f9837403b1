// The main form's keys on the real window: each is one click of its button,
// from where the focus may be, and raises nothing else.
#include "game/MainFormKeys.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "runtime/qt/Widgets.h"
#include "tests/support/RuntimeFixture.h"
#include "runtime/qt/controls/DeferredWidget.h"

namespace minaris::test {
namespace {

const char* const everyObject[] = {"MAINFORM", "TEXT1",   "TEXT2",   "BUTTON1", "BUTTON2", "BUTTON3",
                                   "BUTTON4",  "BUTTON5", "BUTTON6", "BUTTON7", "EDIT1",   "TEXT11",
                                   "TEXT12",   "TEXT13",  "TEXT14",  "TEXT15",  "TEXT16",  "TEXT17",
                                   "BUTTON8",  "TEXT18",  "TEXT3",   "TEXT4",   "TEXT5"};

const HandlerEntry buttonHandlers[] = {loggingHandler<1>, loggingHandler<2>, loggingHandler<3>, loggingHandler<4>,
                                       loggingHandler<5>, loggingHandler<6>, loggingHandler<7>, loggingHandler<8>};

class MainFormKeys : public RuntimeFixture {
protected:
    // Every event of every object has a handler, so that whatever a key
    // raised would be queued; a button's press logs its number.
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        for (const char* object : everyObject) {
            for (int kind = 0; kind < eventKindCount; ++kind)
                handlers.add(exportNameOf(std::string(object) + std::string(eventSuffix(EventKind(kind)))),
                             loggingHandler<0>);
        }
        for (int i = 0; i < 8; ++i)
            handlers.add("FE$BUTTON" + std::to_string(i + 1) + "_ON", buttonHandlers[i]);
    }

    void TearDown() override
    {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        RuntimeFixture::TearDown();
    }

    // The main form with its keys, shown and holding the keyboard; the focus
    // on the named control, or on the window itself.
    void start(const char* focus)
    {
        loadMainForm();
        addMainFormKeys(form());
        QWidget* window = widgetOf(form());
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        (focus ? widget(focus) : window)->setFocus(Qt::MouseFocusReason);
        queued();
    }

    std::vector<Text> queued()
    {
        std::vector<Text> names;
        while (auto event = runtime().queue().pop())
            names.push_back(event->exportName);
        return names;
    }
};

TEST_F(MainFormKeys, EachKeyQueuesItsButtonsPressAndNothingElse)
{
    struct Row {
        const char* focus;  // nullptr: the window itself
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::vector<Text> queued;
    };
    const Row rows[] = {
        {nullptr, Qt::Key_F1, Qt::NoModifier, {"FE$BUTTON1_ON"}},
        {nullptr, Qt::Key_F5, Qt::NoModifier, {"FE$BUTTON5_ON"}},
        {"EDIT1", Qt::Key_F2, Qt::NoModifier, {"FE$BUTTON2_ON"}},
        {"BUTTON8", Qt::Key_F3, Qt::NoModifier, {"FE$BUTTON3_ON"}},
        {"BUTTON1", Qt::Key_F4, Qt::NoModifier, {"FE$BUTTON4_ON"}},
        {"EDIT1", Qt::Key_Return, Qt::NoModifier, {"FE$BUTTON6_ON"}},
        {"EDIT1", Qt::Key_Enter, Qt::KeypadModifier, {"FE$BUTTON6_ON"}},
        // Return belongs to the count box only.
        {nullptr, Qt::Key_Return, Qt::NoModifier, {}},
        {"BUTTON2", Qt::Key_Return, Qt::NoModifier, {}},
        {"BUTTON6", Qt::Key_Enter, Qt::KeypadModifier, {}},
        // But for 問題作成's own Return, where the focus starts.
        {"BUTTON6", Qt::Key_Return, Qt::NoModifier, {"FE$BUTTON6_ON"}},
        // The digits as F1 to F5, unless the count box has the focus (the
        // box's own typing is in the driver's tests); Ctrl+N as 問題作成.
        {nullptr, Qt::Key_1, Qt::NoModifier, {"FE$BUTTON1_ON"}},
        {"BUTTON8", Qt::Key_5, Qt::NoModifier, {"FE$BUTTON5_ON"}},
        {"BUTTON3", Qt::Key_3, Qt::KeypadModifier, {"FE$BUTTON3_ON"}},
        {nullptr, Qt::Key_6, Qt::NoModifier, {}},
        {nullptr, Qt::Key_N, Qt::ControlModifier, {"FE$BUTTON6_ON"}},
        {"EDIT1", Qt::Key_N, Qt::ControlModifier, {"FE$BUTTON6_ON"}},
        // Other keys and chords are not these keys.
        {nullptr, Qt::Key_F6, Qt::NoModifier, {}},
        {nullptr, Qt::Key_N, Qt::NoModifier, {}},
        {"EDIT1", Qt::Key_F1, Qt::ControlModifier, {}},
        {"BUTTON1", Qt::Key_F2, Qt::ShiftModifier, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.focus ? row.focus : "the window") + ", key " +
                     QKeySequence(QKeyCombination(row.modifiers, row.key)).toString().toStdString());
        ASSERT_NO_FATAL_FAILURE(start(row.focus));
        QWidget* focus = QApplication::focusWidget();
        auto* edit = qobject_cast<QLineEdit*>(realWidget(widget("EDIT1")));
        edit->setText(QStringLiteral(" 6"));

        QTest::keyClick(focus, row.key, row.modifiers);

        EXPECT_EQ(queued(), row.queued);
        EXPECT_EQ(QApplication::focusWidget(), focus) << "the focus moved";
        EXPECT_EQ(edit->text(), QStringLiteral(" 6"));
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
}

// A filter of the whole application sees a key before the window does, as the
// desktop's accessibility bridge does, which hands each key to a screen
// reader and keeps those that the reader takes: a key kept there does nothing
// in the window, and the same key left alone does what it always does.
class KeyTaker final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            ++taken;
            return true;
        }
        return false;
    }
    int taken = 0;
};

TEST_F(MainFormKeys, AKeyThatTheApplicationsFiltersTakeDoesNothing)
{
    struct Row {
        const char* focus;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::vector<Text> queued;  // when left alone
        bool menu;                 // opens the window's menu when left alone
    };
    const Row rows[] = {
        {nullptr, Qt::Key_F1, Qt::NoModifier, {"FE$BUTTON1_ON"}, false},
        {"EDIT1", Qt::Key_Enter, Qt::KeypadModifier, {"FE$BUTTON6_ON"}, false},
        {"BUTTON2", Qt::Key_2, Qt::NoModifier, {"FE$BUTTON2_ON"}, false},
        {"EDIT1", Qt::Key_F10, Qt::ShiftModifier, {}, true},
    };
    for (const Row& row : rows) {
        for (bool takenFirst : {true, false}) {
            SCOPED_TRACE(std::string(takenFirst ? "taken, " : "left, ") +
                         QKeySequence(QKeyCombination(row.modifiers, row.key)).toString().toStdString());
            ASSERT_NO_FATAL_FAILURE(start(row.focus));
            KeyTaker taker;
            if (takenFirst)
                QApplication::instance()->installEventFilter(&taker);
            QTest::keyClick(QApplication::focusWidget(), row.key, row.modifiers);
            QApplication::instance()->removeEventFilter(&taker);
            EXPECT_EQ(queued(), takenFirst ? std::vector<Text>{} : row.queued);
            EXPECT_EQ(QApplication::activePopupWidget() != nullptr, !takenFirst && row.menu);
            EXPECT_EQ(taker.taken > 0, takenFirst);
            while (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        }
    }
}

// As clicks made while the game is busy: queued in order, one handler per wait.
TEST_F(MainFormKeys, KeysQueueInOrderAndRunOnePerWait)
{
    ASSERT_NO_FATAL_FAILURE(start("EDIT1"));
    QWidget* edit = widget("EDIT1");
    for (Qt::Key key : {Qt::Key_F3, Qt::Key_F1, Qt::Key_Return, Qt::Key_F3})
        QTest::keyClick(edit, key);
    const std::vector<std::vector<int>> afterEachWait = {{3}, {3, 1}, {3, 1, 6}, {3, 1, 6, 3}};
    for (const std::vector<int>& log : afterEachWait) {
        runtime().wait();
        EXPECT_EQ(handlerLog(), log);
    }
    EXPECT_TRUE(runtime().queue().empty());
}

TEST_F(MainFormKeys, AButtonThatCannotBeClickedIsNotPressedByItsKey)
{
    struct Row {
        const char* label;
        void (*change)(Control& button);
    };
    const Row rows[] = {
        {"disabled", [](Control& button) { button.setEnabled(false); }},
        {"hidden", [](Control& button) { widgetOf(button)->hide(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        ASSERT_NO_FATAL_FAILURE(start("EDIT1"));
        row.change(*form().controls().find("BUTTON1"));
        row.change(*form().controls().find("BUTTON6"));
        QTest::keyClick(widget("EDIT1"), Qt::Key_F1);
        QTest::keyClick(widget("EDIT1"), Qt::Key_Return);
        EXPECT_TRUE(queued().empty());
    }
}

}  // namespace
}  // namespace minaris::test
