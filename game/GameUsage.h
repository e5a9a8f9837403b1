#pragma once
// What the game's `--help` prints: the keys, the game menu and the options,
// written once for every program that runs the game and marked for
// translation in the context "CommandLine", its source the Japanese. The
// runtime translates it once the command line has chosen the language, so
// that --help speaks the language the window would.
//
// The few lines in which the programs differ are the programs' own, marked
// where each is written (game/main.cpp, runtime/win32/programs/GameMain.cpp)
// and put into the text as its arguments.
#include <optional>

#include "runtime/text/ComposedText.h"
#include "runtime/text/Text.h"
#include "runtime/text/TranslatableText.h"

namespace minaris {

struct UsageParts {
    Text command;  // as the synopsis names it: "minaris", "minaris.exe"
    // The toolkit's options on the synopsis line, after the game's own
    // (" [Qt options]"); none where the program takes no toolkit options.
    std::optional<TranslatableText> toolkitSynopsis;
    // The window menu's line among the keys, without its line end: the key
    // that opens it, how else it opens, what it holds.
    TranslatableText windowMenuKeys;
    // The lines after the options, each ended by its line end: the
    // toolkit's options where there are any, and where the README is.
    TranslatableText closing;
};

ComposedText gameUsage(const UsageParts& parts);

}  // namespace minaris
