#pragma once
// The steps of a driver script, one per line, read from UTF-8 text.
#include <string>
#include <vector>

#include "tools/script/KeyChord.h"

namespace minaris::script {

enum class StepKind {
    Clock,
    Press,
    Burst,
    Type,
    Paste,
    Clear,
    Click,
    DoubleClick,
    Dump,
    Shot,
    Close,
    Menu,
    Choose,
    Clipboard,
    Resize,
    Hide,
    Show,
    Key,
    Commands,
    Command,
    Screen,
};

struct Step {
    StepKind kind;
    int lineNumber;
    std::vector<std::string> names;  // the controls it acts on
    std::string argument;            // the time, the text to type or paste, the file name, the menu command
    int width = 0, height = 0;       // a window's outer size
    std::vector<KeyChord> keys;      // the chords to press, in order
};

struct ParsedScript {
    std::vector<Step> steps;
    std::string error;  // "line N: ..." for the first bad line; empty when all are sound
};

// The lines of a script as they are read: parted at each "\n", the "\r" of a
// "\r\n" taken off, a UTF-8 byte order mark at the start left out, and the
// bytes that are not UTF-8 read as U+FFFD.
std::vector<std::string> scriptLines(std::string_view text);

// Blank lines are skipped.
ParsedScript parseScript(const std::vector<std::string>& lines);

}  // namespace minaris::script
