#pragma once
// The script driver as a program, the same on every platform: its options
// read (the language the environment names first, as the game takes it),
// the script read whole from standard input and parsed, then the game run
// with each step taken in the runtime's wait, the lines on standard output
// as they are made and every refusal or failure on standard error. A
// platform's driver gives only what is its own.
#include <functional>
#include <optional>
#include <string>

#include "runtime/ProgramRun.h"
#include "tools/script/ScriptTarget.h"

namespace minaris {
class Translations;
}  // namespace minaris

namespace minaris::script {

struct ScriptPlatform {
    Translations* translations = nullptr;  // --language and the environment's language put in use here
    // --form FILE: the file's bytes, or nothing when it cannot be read.
    std::function<std::optional<std::string>(const std::string& path)> readFile;
    // The platform's runProgram (runtime/qt/Program.h, runtime/win32/Program.h).
    std::function<int(int argc, char** argv, ProgramSetup& setup, const FormLoader& loadForm,
                      const MainProgram& mainProgram)>
        runProgram;
    // Given, once the main window is built, what takes the next step, for a
    // loop of the platform's own that holds the thread away from the
    // runtime's wait (a menu that a step opens, on Windows).
    std::function<void(std::function<void()> takeNextStep)> alsoTakeStepsIn;
};

// The driver's exit code: 2 for a command line or a script refused, else
// the program's.
int runScriptDriver(int argc, char** argv, const ScriptPlatform& platform, ScriptTarget& target);

}  // namespace minaris::script
