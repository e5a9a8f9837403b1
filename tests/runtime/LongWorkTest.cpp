// Long work outside the wait: the window keeps processing its messages, input
// made meanwhile queues and is handled afterwards in order, and closing the
// window ends the program at once instead of after the work.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <QWidget>

#include "game/GameSession.h"
#include "game/MainFormLoading.h"
#include "game/MainModule.h"
#include "runtime/FormsRuntime.h"
#include "runtime/qt/ExportedHandlers.h"
#include "runtime/qt/QtPlatform.h"
#include "runtime/qt/Widgets.h"

namespace minaris::test {
namespace {

class LongWorkTest : public ::testing::Test {
protected:
    LongWorkTest()
    {
        EXPECT_FALSE(loadMainForm(runtime).has_value());
        module.startUp();
    }

    QWidget* widget(const char* name) { return widgetOf(*runtime.mainForm()->controls().find(name)); }
    void click(const char* name) { QTest::mouseClick(widget(name), Qt::LeftButton); }
    void setCount(const char* count)
    {
        runtime.setText("EDIT1", count);
        module.mainLoopStep();
    }

    Clock clock{"10:20:30"};
    RecordedMessages messages;
    ExportedHandlers handlers;
    FormsRuntime runtime{qtPlatform(), clock, messages, handlers};
    MainModule module{runtime};
    GameSession session{module, runtime};
};

TEST_F(LongWorkTest, ClicksDuringAGenerationAreHandledAfterItInOrder)
{
    setCount("3000000");
    const int checksBefore = runtime.messageChecks();
    click("BUTTON6");
    // Delivered by the first round of window messages inside the generation.
    QTimer::singleShot(0, [this] {
        click("BUTTON1");
        click("BUTTON2");
        click("BUTTON3");
    });
    module.mainLoopStep();

    EXPECT_GT(runtime.messageChecks(), checksBefore) << "window messages were processed during the work";
    EXPECT_EQ(module.ANSWER_ORDER.size(), 3000000u);
    ASSERT_EQ(runtime.queue().size(), 3u);
    for (int handled = 1; handled <= 3; ++handled)
        module.mainLoopStep();
    EXPECT_EQ(runtime.text("TEXT4"), "123");
    EXPECT_EQ(runtime.text("TEXT17"), " 3");
    EXPECT_TRUE(runtime.queue().empty());
}

TEST_F(LongWorkTest, ClosingTheWindowDuringAGenerationEndsItAtTheNextCheck)
{
    setCount("16777215");
    const int checksBefore = runtime.messageChecks();
    click("BUTTON6");
    QTimer::singleShot(0, [this] { widgetOf(*runtime.mainForm())->close(); });
    EXPECT_THROW(module.mainLoopStep(), ProgramEnd);
    EXPECT_EQ(runtime.messageChecks(), checksBefore + 1) << "the check that saw the close ended the program";
    EXPECT_TRUE(module.ANSWER_ORDER.empty()) << "the generation did not run to its end";
}

}  // namespace
}  // namespace minaris::test
