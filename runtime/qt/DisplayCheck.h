#pragma once
// Whether the platform that Qt is about to start has a display to open a window
// on. Qt aborts the program when it has none; asked first, the program can say
// what is missing and end as a command line program does.
#include <optional>
#include <string>

#include "runtime/CommandLine.h"

namespace minaris {

// What is missing, as one sentence ("no display: neither DISPLAY nor
// WAYLAND_DISPLAY is set", or that no X server answers at the DISPLAY named),
// or nothing when a display answers or the
// platform asked for (by -platform or QT_QPA_PLATFORM) needs none that the
// environment names: offscreen, vnc, a frame buffer...
std::optional<std::string> missingDisplay(int argc, char** argv);

// Reads Qt's own options from the command line on the offscreen platform,
// which needs no display, and refuses what is left as a program with a
// display does: the exit code 2 and its message on standard error. Nothing
// when only Qt's options were given.
std::optional<int> refuseLeftoverArgumentsWithoutDisplay(int argc, char** argv, const ProgramIdentity& identity);

}  // namespace minaris
