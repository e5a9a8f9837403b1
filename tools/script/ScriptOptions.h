#pragma once
// The script driver's command line, read the same way by every platform's
// driver: --form FILE, --message-boxes, --language ja|en and --problem BOARD,
// anything else refused with the usage line. What an option does is the
// platform's (its translations, its files, the game's board reader), given as
// handlers, so that this core stays without a toolkit and without the game.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace minaris::script {

struct ScriptOptionHandlers {
    // --language NAME: false for a language the runtime has no texts for.
    std::function<bool(const std::string& language)> useLanguage;
    // --problem BOARD: what is wrong with the board, or nothing once it is taken.
    std::function<std::optional<std::string>(std::string_view board)> takeProblem;
    // --form FILE: the file's bytes, or nothing when it cannot be read.
    std::function<std::optional<std::string>(const std::string& path)> readFile;
};

struct ScriptOptions {
    // --form FILE: that record in place of the program's own main form.
    std::optional<std::string> formRecord;
    // --message-boxes: message boxes shown as the game shows them (a box
    // waits until it is dismissed) instead of recorded and dismissed.
    bool messageBoxes = false;
};

// What the driver exits with when it refuses its command line or its script.
inline constexpr int refusedExitCode = 2;

// The options in the order they are given, each handed on as it is met, so
// that the first fault is the one told. Returns that fault, the line for
// standard error without its newline, or nothing when every option was taken.
std::optional<std::string> readScriptOptions(const std::vector<std::string>& arguments,
                                             const ScriptOptionHandlers& handlers, ScriptOptions& options);

}  // namespace minaris::script
