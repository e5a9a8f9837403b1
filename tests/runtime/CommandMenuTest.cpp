// A form's menu of the program's own commands on the real main window: what
// opens it, what choosing a command queues, and the keys that a text field
// keeps for itself.
#include "runtime/qt/CommandMenu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "runtime/qt/FormWindow.h"
#include "runtime/qt/SystemMenu.h"
#include "runtime/qt/Widgets.h"
#include "runtime/text/Utf8Text.h"
#include "tests/support/RuntimeFixture.h"
#include "runtime/qt/controls/DeferredWidget.h"

namespace minaris::test {
namespace {

class CommandMenuTest : public RuntimeFixture {
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        // The form's mouse events have handlers, so that what a click raises is queued.
        for (const char* event : {"FE$MAINFORM_MOUSEDOWN", "FE$MAINFORM_MOUSEUP", "FE$MAINFORM_CLICK"})
            handlers.add(event, loggingHandler<0>);
    }

    void TearDown() override
    {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        RuntimeFixture::TearDown();
    }

    // The main form, shown with the keyboard, and with three commands when asked.
    Form& start(bool withCommands)
    {
        Form& form = loadMainForm();
        if (withCommands) {
            runtime().addMenuCommand(textFromUtf8("一(&A)"), {}, [this] { ran.push_back(1); });
            runtime().addMenuSeparator();
            runtime().addMenuCommand(textFromUtf8("二(&B)"), {"Ctrl+Z"}, [this] { ran.push_back(2); });
            runtime().addMenuCommand(textFromUtf8("三(&C)"), {"Ctrl+Y", "Ctrl+Shift+Z"}, [this] { ran.push_back(3); });
        }
        QWidget* window = widgetOf(form);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return form;
    }

    // The queue emptied as the waits empty it: the names, and the commands run.
    std::vector<Text> runQueued()
    {
        std::vector<Text> names;
        while (auto event = runtime().queue().pop()) {
            names.push_back(event->exportName);
            event->run();
        }
        return names;
    }

    std::vector<int> ran;
};

TEST_F(CommandMenuTest, ItHoldsTheCommandsWithTheirFirstKeys)
{
    Form& form = start(true);
    QStringList shown;
    for (const QAction* action : formWindow(form).commandMenu().menu().actions())
        shown << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(shown,
              QStringList({QStringLiteral("一(&A)"), QStringLiteral("-"), QStringLiteral("二(&B)\tCtrl+Z"),
                           QStringLiteral("三(&C)\tCtrl+Y")}));
    const std::vector<CommandMenuItem> items = formWindow(form).commandMenu().items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_TRUE(items[1].separator);
    EXPECT_EQ(items[3].text, QStringLiteral("三(&C)"));
    EXPECT_EQ(items[3].keys, QStringList({QStringLiteral("Ctrl+Y"), QStringLiteral("Ctrl+Shift+Z")}));
}

// A plain right click keeps opening the system menu; with Ctrl held it opens
// the program's commands, when there are any. The form hears of the click alike.
TEST_F(CommandMenuTest, RightClickWithCtrlOpensIt)
{
    struct Row {
        const char* label;
        bool commands;
        Qt::KeyboardModifiers modifiers;
        bool systemMenu, commandMenu;
    };
    const Row rows[] = {
        {"plain right click", true, Qt::NoModifier, true, false},
        {"with Ctrl", true, Qt::ControlModifier, false, true},
        {"with Ctrl, no commands", false, Qt::ControlModifier, true, false},
        {"with Shift", true, Qt::ShiftModifier, true, false},
    };
    std::vector<Text> plainEvents;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        Form& form = start(row.commands);
        QWidget* window = widgetOf(form);
        const QPoint point(635, 200);
        ASSERT_EQ(window->childAt(point), nullptr);
        runQueued();
        QSignalSpy system(&formWindow(form).systemMenu().menu(), &QMenu::aboutToShow);
        QSignalSpy commands(&formWindow(form).commandMenu().menu(), &QMenu::aboutToShow);
        QTest::mouseClick(window, Qt::RightButton, row.modifiers, point);
        EXPECT_EQ(system.count(), row.systemMenu ? 1 : 0);
        EXPECT_EQ(commands.count(), row.commandMenu ? 1 : 0);
        const std::vector<Text> events = runQueued();
        if (plainEvents.empty())
            plainEvents = events;
        EXPECT_EQ(events, plainEvents);
        EXPECT_FALSE(events.empty());
        EXPECT_TRUE(ran.empty());
    }
}

// F10 opens it where Shift+F10 opens the system menu, at the focus.
TEST_F(CommandMenuTest, F10OpensItAtTheFocus)
{
    const char* const focused[] = {nullptr, "BUTTON3", "EDIT1"};
    for (const char* name : focused) {
        SCOPED_TRACE(name ? name : "the form");
        Form& form = start(true);
        QWidget* target = name ? widget(name) : widgetOf(form);
        target->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(target, Qt::Key_F10);
        EXPECT_EQ(QApplication::activePopupWidget(), &formWindow(form).commandMenu().menu());
        EXPECT_EQ(formWindow(form).commandMenu().menu().pos(), menuPointAtFocus(*widgetOf(form)));
        EXPECT_TRUE(runQueued().empty());
    }
    // Without commands F10 is no key of the window's.
    Form& form = start(false);
    QTest::keyClick(widgetOf(form), Qt::Key_F10);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// However chosen, a command is queued and runs only when the queue is
// emptied. A greyed one cannot be chosen from the menu, but its keys queue it.
TEST_F(CommandMenuTest, ChoosingQueuesTheCommand)
{
    struct Row {
        const char* label;
        bool secondEnabled;
        std::function<void(Form&)> choose;
        std::vector<Text> queued;
    };
    const Text second = textFromUtf8("二(&B)");
    const Text third = textFromUtf8("三(&C)");
    const Row rows[] = {
        {"by its letter in the open menu",
         true,
         [](Form& form) {
             QTest::keyClick(widgetOf(form), Qt::Key_F10);
             QTest::keyClick(&formWindow(form).commandMenu().menu(), Qt::Key_B);
         },
         {second}},
        {"by the driver's choice",
         true,
         [](Form& form) {
             EXPECT_EQ(formWindow(form).commandMenu().choose(QStringLiteral("二(&B)")), CommandMenu::Choice::Done);
         },
         {second}},
        {"greyed, by the driver's choice",
         false,
         [](Form& form) {
             EXPECT_EQ(formWindow(form).commandMenu().choose(QStringLiteral("二(&B)")), CommandMenu::Choice::Disabled);
             EXPECT_EQ(formWindow(form).commandMenu().choose(QStringLiteral("四(&D)")), CommandMenu::Choice::Unknown);
         },
         {}},
        {"greyed, by its letter",
         false,
         [](Form& form) {
             QTest::keyClick(widgetOf(form), Qt::Key_F10);
             QTest::keyClick(&formWindow(form).commandMenu().menu(), Qt::Key_B);
         },
         {}},
        {"by its key, greyed or not",
         false,
         [](Form& form) { QTest::keyClick(widgetOf(form), Qt::Key_Z, Qt::ControlModifier); },
         {second}},
        {"each of several keys",
         true,
         [](Form& form) {
             QTest::keyClick(widgetOf(form), Qt::Key_Y, Qt::ControlModifier);
             QTest::keyClick(widgetOf(form), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
             QTest::keyClick(widgetOf(form), Qt::Key_Z, Qt::ControlModifier);
         },
         {third, third, second}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        Form& form = start(true);
        widgetOf(form)->setFocus(Qt::OtherFocusReason);
        runtime().enableMenuCommand(1, row.secondEnabled);
        runQueued();
        row.choose(form);
        EXPECT_TRUE(ran.empty()) << "a command ran before the wait";
        EXPECT_EQ(runQueued(), row.queued);
        EXPECT_EQ(ran.size(), row.queued.size());
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        ran.clear();
    }
}

// In an edit box the Ctrl keys edit its text; elsewhere they choose.
TEST_F(CommandMenuTest, ATextFieldKeepsItsCtrlKeys)
{
    start(true);
    auto* edit = qobject_cast<QLineEdit*>(realWidget(widget("EDIT1")));
    ASSERT_NE(edit, nullptr);
    edit->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(edit, QStringLiteral("12"));
    runQueued();
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QString());
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
    EXPECT_TRUE(ran.empty());
    for (const Text& name : runQueued())
        EXPECT_EQ(name.rfind("FE$", 0), 0u) << "only the box's own events: " << name;
    EXPECT_TRUE(ran.empty());

    QWidget* button = widget("BUTTON1");
    button->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(button, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(runQueued(), std::vector<Text>{textFromUtf8("二(&B)")});
}

}  // namespace
}  // namespace minaris::test
