#include "runtime/CommandLine.h"

#include <string_view>

namespace minaris {

std::optional<int> answerInformationOption(int argc, char** argv, const ProgramIdentity& identity,
                                           std::FILE* out)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help") {
            std::fputs(identity.usage.c_str(), out);
            return 0;
        }
        if (argument == "--version") {
            std::fprintf(out, "%s %s\n", identity.name.c_str(), identity.version.c_str());
            return 0;
        }
    }
    return std::nullopt;
}

std::optional<int> refuseLeftoverArguments(int argc, char** argv, const ProgramIdentity& identity,
                                           std::FILE* err)
{
    if (argc < 2)
        return std::nullopt;
    const std::string_view argument = argv[1];
    const bool isOption = argument.size() > 1 && argument.front() == '-';
    std::fprintf(err, "%s: %s '%s'\nTry '%s --help' for more information.\n", identity.name.c_str(),
                 isOption ? "unknown option" : "unexpected argument", argv[1], identity.name.c_str());
    return 2;
}

}  // namespace minaris
