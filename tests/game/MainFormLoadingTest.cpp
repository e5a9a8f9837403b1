// The main form as the game loads it: the record's window with the game's
// keys and speech added, whether the record is the program's own or given in
// its place, and a faulty record's failure message handed on.
#include "game/MainFormLoading.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <functional>

#include "forms/ReadFailure.h"
#include "runtime/FormsRuntime.h"
#include "runtime/qt/QtPlatform.h"
#include "runtime/qt/Widgets.h"
#include "tests/support/RuntimeFixture.h"

namespace minaris::test {
namespace {

using Loading = std::function<std::optional<Text>(FormsRuntime&)>;

struct Game {
    Clock clock{"12:34:56"};
    RecordedMessages messages;
    HandlerTable handlers;
    std::unique_ptr<FormsRuntime> runtime;

    std::optional<Text> load(const Loading& loading)
    {
        handlers.add("FE$BUTTON1_ON", loggingHandler<1>);
        runtime = std::make_unique<FormsRuntime>(qtPlatform(), clock, messages, handlers);
        return loading(*runtime);
    }
};

TEST(MainFormLoading, TheWindowHasTheGamesKeysAndSpeech)
{
    struct Row {
        const char* label;
        Loading loading;
    };
    const Row rows[] = {
        {"the program's own record", [](FormsRuntime& runtime) { return loadMainForm(runtime); }},
        {"a record given", [](FormsRuntime& runtime) { return loadMainFormRecord(mainFormRecord(), runtime); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        Game game;
        ASSERT_FALSE(game.load(row.loading).has_value());
        Form& form = *game.runtime->mainForm();
        EXPECT_EQ(widgetOf(*form.controls().find("BUTTON1"))->accessibleDescription(),
                  QString::fromUtf8("1 番目から 4 番目を逆順にする"));
        EXPECT_EQ(widgetOf(*form.controls().find("EDIT1"))->accessibleName(), QString::fromUtf8("問題の手数"));

        QWidget* window = widgetOf(form);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_F1);
        const auto event = game.runtime->queue().pop();
        ASSERT_TRUE(event.has_value()) << "F1 queued nothing";
        EXPECT_EQ(event->exportName, Text("FE$BUTTON1_ON"));
    }
}

TEST(MainFormLoading, AFaultyRecordGivesTheReadersFailureMessage)
{
    Game game;
    const std::optional<Text> failure =
        game.load([](FormsRuntime& runtime) { return loadMainFormRecord(mainFormRecord().first(100), runtime); });
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(*failure, forms::failureMessage(forms::ReadFailure::CannotOpenWindow));
}

}  // namespace
}  // namespace minaris::test
