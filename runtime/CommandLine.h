#pragma once
// The command line of a program on the runtime: --help and --version are
// answered without a window, Qt takes its own options, anything else is an
// error.
#include <cstdio>
#include <optional>
#include <string>

namespace minaris {

struct ProgramIdentity {
    std::string name;             // the command, as messages name it: "minaris"
    std::string version;          // what --version prints after the name
    std::string usage;            // what --help prints
    std::string desktopFileName;  // the desktop entry's id, without ".desktop"
};

// --help or --version anywhere on the command line: its answer on `out` and
// the exit code 0. Looked for before Qt starts, so that neither needs a display.
std::optional<int> answerInformationOption(int argc, char** argv, const ProgramIdentity& identity,
                                           std::FILE* out);

// Whatever is left once Qt has taken its own options is an error, told on
// `err`, with the exit code 2.
std::optional<int> refuseLeftoverArguments(int argc, char** argv, const ProgramIdentity& identity,
                                           std::FILE* err);

}  // namespace minaris
