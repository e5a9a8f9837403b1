#pragma once
// The command line of a program on the runtime: --help and --version are
// answered without a window, --language and the program's own options that
// take a value are read before any window opens, the platform takes its own
// options, anything else is an error. The language and the usage text's
// translation are the platform's Translations.
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/text/ComposedText.h"

namespace minaris {

class Translations;

// An option of the program's own with a value, written "--name VALUE" or
// "--name=VALUE". take() is given the value and returns what is wrong with
// it, or nothing when the program has taken it.
struct ValueOption {
    std::string name;  // "--problem"
    std::function<std::optional<std::string>(std::string_view value)> take;
};

struct ProgramIdentity {
    std::string name;             // the command, as messages name it: "minaris"
    std::string version;          // what --version prints after the name
    ComposedText usage;           // what --help prints, its texts marked in the context "CommandLine"
    std::string desktopFileName;  // the desktop entry's id, without ".desktop"
    std::vector<ValueOption> options;
};

// Takes --language and the program's value options out of the command line,
// leaving the rest in argv. The language is put in use at once, so that
// --help answers in it: the desktop's (languageFromEnvironment) unless
// --language names one; an option without its value or a language the
// runtime does not have is an error. The program's options are given to
// their take() only by takeProgramOptions, after --help and --version have
// had their say.
struct ValueOptions {
    std::vector<std::pair<const ValueOption*, std::string>> given;
    std::string error;  // the first thing wrong, for the command line's message
};
ValueOptions takeValueOptions(int& argc, char** argv, const ProgramIdentity& identity, Translations& translations);

// The values given to the program's options; the first complaint, told on
// `err`, is the exit code 2.
std::optional<int> takeProgramOptions(const ValueOptions& options, const ProgramIdentity& identity, std::FILE* err);

// --help or --version anywhere on the command line: its answer on `out` and
// the exit code 0, the usage text in the language in use. Looked for before
// the platform starts, so that neither needs a display.
std::optional<int> answerInformationOption(int argc, char** argv, const ProgramIdentity& identity,
                                           const Translations& translations, std::FILE* out);

// Whatever is left once the platform has taken its own options is an error, told on
// `err`, with the exit code 2.
std::optional<int> refuseLeftoverArguments(int argc, char** argv, const ProgramIdentity& identity, std::FILE* err);

// "NAME: PROBLEM" and the hint to --help, the exit code 2.
int refuseCommandLine(const ProgramIdentity& identity, std::string_view problem, std::FILE* err);

}  // namespace minaris
