// How a program on the runtime ends: its exit code and the message boxes it
// leaves, for a faulty description, a run-time error and a closed window.
#include "runtime/qt/Program.h"

#include <gtest/gtest.h>

#include "runtime/CreateFlags.h"
#include "runtime/RuntimeError.h"
#include "runtime/qt/text/ShownText.h"
#include "runtime/text/Utf8Text.h"

namespace minaris::test {
namespace {

struct Ending {
    int exitCode;
    std::vector<Message> messages;
};

// Runs a program whose form is a plain window, unless the loader says otherwise.
Ending run(const FormLoader& loadForm, const MainProgram& mainProgram)
{
    Clock clock("12:00:00");
    RecordedMessages messages;
    ProgramSetup setup;
    setup.clock = &clock;
    setup.messages = &messages;
    int argc = 1;
    char name[] = "minaris";
    char* argv[] = {name, nullptr};
    const int exitCode = runProgram(argc, argv, setup, loadForm, mainProgram);
    return {exitCode, messages.messages()};
}

std::optional<Text> plainForm(FormsRuntime& runtime)
{
    runtime.createForm(formFlag::plainWindow);
    return std::nullopt;
}

TEST(Program, EndsAsItsMainProgramOrItsDescriptionEndsIt)
{
    const QString caption = QStringLiteral("MINARIS.EXE");
    struct Row {
        const char* label;
        FormLoader loadForm;
        MainProgram mainProgram;
        int exitCode;
        std::vector<QString> texts;
    };
    bool ran = false;
    const Row rows[] = {
        {"the window closed", plainForm, [](Services&) { throw ProgramEnd{0}; }, 0, {}},
        {"a faulty description",
         [](FormsRuntime&) { return std::optional<Text>(textFromUtf8("ウィンドウをオープンできません")); },
         [&ran](Services&) { ran = true; },
         1,
         {QString::fromUtf8("ウィンドウをオープンできません")}},
        {"an index out of range",
         plainForm,
         [](Services&) {
             throw RuntimeError{ErrorNumber::SubscriptOutOfRange, 42};
         },
         1,
         {QString::fromUtf8("\nMAIN [42行]:エラー[9]")}},
        {"an overflow",
         plainForm,
         [](Services&) {
             throw RuntimeError{ErrorNumber::Overflow, 7};
         },
         1,
         {QString::fromUtf8("\nMAIN [7行]:エラー[6]")}},
        // The call's line is the line above the expectation's, so the layout
        // tool must leave these lines as they are.
        // clang-format off
        {"a control the form lacks", plainForm,
         [](Services& services) { services.setText("NOSUCH", "x"); }, 1,
         {QString::fromUtf8("\nMAIN [%1行]:エラー[340]").arg(__LINE__ - 1)}},
        // clang-format on
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const Ending ending = run(row.loadForm, row.mainProgram);
        EXPECT_EQ(ending.exitCode, row.exitCode);
        ASSERT_EQ(ending.messages.size(), row.texts.size());
        for (std::size_t i = 0; i < row.texts.size(); ++i) {
            EXPECT_EQ(QString::fromStdString(ending.messages[i].caption), caption);
            EXPECT_EQ(QString::fromStdString(ending.messages[i].text), row.texts[i]);
        }
    }
    EXPECT_FALSE(ran) << "a faulty description ends the program before its main program runs";
}

// In English the same endings tell the same in English.
TEST(Program, RunTimeErrorsAndFaultyDescriptionsInEnglish)
{
    ASSERT_TRUE(useLanguage("en"));
    const Ending faulty =
        run([](FormsRuntime&) { return std::optional<Text>(textFromUtf8("メモリが足りません")); }, [](Services&) {});
    const Ending overflow = run(plainForm, [](Services&) { throw RuntimeError{ErrorNumber::Overflow, 7}; });
    useLanguage("ja");
    ASSERT_EQ(faulty.messages.size(), 1u);
    EXPECT_EQ(QString::fromStdString(faulty.messages[0].text), QStringLiteral("Not enough memory"));
    ASSERT_EQ(overflow.messages.size(), 1u);
    EXPECT_EQ(QString::fromStdString(overflow.messages[0].text), QStringLiteral("\nMAIN [line 7]: error [6]"));
}

}  // namespace
}  // namespace minaris::test
