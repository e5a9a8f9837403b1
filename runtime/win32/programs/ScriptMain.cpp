// minaris-script.exe: the game with its input taken from a script on standard
// input instead of a person, and what it shows written to standard output,
// line for line what the desktop's minaris-script writes.
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <optional>
#include <string>

#include "runtime/win32/Program.h"
#include "runtime/win32/Translations.h"
#include "runtime/win32/WideText.h"
#include "runtime/win32/Win32Platform.h"
#include "runtime/win32/programs/Win32ScriptTarget.h"
#include "tools/script/ScriptRun.h"

namespace {

std::optional<std::string> readFile(const std::string& path)
{
    std::FILE* file = _wfopen(minaris::win32::wideFromUtf8(path).c_str(), L"rb");
    if (!file)
        return std::nullopt;
    std::string bytes;
    char buffer[65536];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        bytes.append(buffer, read);
    std::fclose(file);
    return bytes;
}

}  // namespace

int main()
{
    // The lines are bytes, as on every platform: no "\r" before each "\n".
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    minaris::win32::Arguments arguments = minaris::win32::commandLineArguments();

    minaris::script::ScriptPlatform platform;
    platform.translations = &minaris::win32::win32Translations();
    platform.readFile = readFile;
    platform.runProgram = minaris::win32::runProgram;
    // A menu that a step opens holds the thread in its own loop: the next
    // steps are taken there.
    platform.alsoTakeStepsIn = minaris::win32::setMenuIdleHook;
    minaris::script::Win32ScriptTarget target;
    return minaris::script::runScriptDriver(arguments.count(), arguments.pointers.data(), platform, target);
}
