// The script driver's command line as every platform's driver reads it: each
// option handed on in order, the first fault the one told, anything else the
// usage line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/script/ScriptOptions.h"

namespace minaris::script {
namespace {

constexpr const char* usage =
    "usage: minaris-script [--form FILE] [--message-boxes] [--language ja|en] [--problem BOARD] < script";

struct Case {
    const char* label;
    std::vector<std::string> arguments;
    std::optional<std::string> refusal;
    std::vector<std::string> handedOn;  // what the handlers were given, in order
    std::optional<std::string> formRecord;
    bool messageBoxes = false;
};

TEST(ScriptOptions, HandsEachOptionOnInOrderAndTellsTheFirstFault)
{
    const std::vector<Case> cases = {
        {"none", {}, std::nullopt, {}, std::nullopt, false},
        {"message boxes", {"--message-boxes"}, std::nullopt, {}, std::nullopt, true},
        {"every option",
         {"--language", "en", "--problem", "218954367", "--form", "main.frm", "--message-boxes"},
         std::nullopt,
         {"language en", "problem 218954367", "file main.frm"},
         "RECORD",
         true},
        {"unknown language", {"--language", "fr"}, "unknown language 'fr': --language takes ja or en", {"language fr"}, std::nullopt, false},
        {"a board that is none", {"--problem", "12"}, "not a board", {"problem 12"}, std::nullopt, false},
        {"the first fault told, the rest not read",
         {"--problem", "12", "--language", "fr", "--form", "gone.frm"},
         "not a board",
         {"problem 12"},
         std::nullopt,
         false},
        {"a form record that cannot be read", {"--form", "gone.frm"}, "cannot read the form record gone.frm",
         {"file gone.frm"}, std::nullopt, false},
        {"an option without its value", {"--message-boxes", "--language"}, usage, {}, std::nullopt, true},
        {"an unknown option", {"--frob"}, usage, {}, std::nullopt, false},
        {"a value where an option belongs", {"en"}, usage, {}, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<std::string> handedOn;
        ScriptOptionHandlers handlers;
        handlers.useLanguage = [&handedOn](const std::string& language) {
            handedOn.push_back("language " + language);
            return language == "ja" || language == "en";
        };
        handlers.takeProblem = [&handedOn](std::string_view board) -> std::optional<std::string> {
            handedOn.push_back("problem " + std::string(board));
            if (board.size() != 9)
                return "not a board";
            return std::nullopt;
        };
        handlers.readFile = [&handedOn](const std::string& path) -> std::optional<std::string> {
            handedOn.push_back("file " + path);
            if (path != "main.frm")
                return std::nullopt;
            return "RECORD";
        };
        ScriptOptions options;
        EXPECT_EQ(readScriptOptions(c.arguments, handlers, options), c.refusal);
        EXPECT_EQ(handedOn, c.handedOn);
        EXPECT_EQ(options.formRecord, c.formRecord);
        EXPECT_EQ(options.messageBoxes, c.messageBoxes);
    }
}

// A driver without files (the page's) leaves readFile empty: --form is then
// an option it does not know.
TEST(ScriptOptions, AnOptionWithoutItsHandlerIsRefusedWithTheUsage)
{
    ScriptOptionHandlers handlers;
    handlers.useLanguage = [](const std::string&) { return true; };
    ScriptOptions options;
    EXPECT_EQ(readScriptOptions({"--language", "ja", "--form", "main.frm"}, handlers, options), usage);
    EXPECT_EQ(readScriptOptions({"--problem", "218954367"}, handlers, options), usage);
}

}  // namespace
}  // namespace minaris::script
