#include "runtime/CommandLine.h"

#include <cstdlib>

#include "runtime/DesktopLanguage.h"
#include "runtime/platform/Translations.h"

namespace minaris {

namespace {

constexpr std::string_view languageOption = "--language";

// The value of `name` at argv[i], as "--name VALUE" or "--name=VALUE": how
// many arguments it took (0 when argv[i] is not it), and the value.
struct Found {
    int taken = 0;
    std::optional<std::string> value;
};
Found valueAt(int i, int argc, char** argv, std::string_view name)
{
    const std::string_view argument = argv[i];
    if (argument == name) {
        if (i + 1 < argc)
            return {2, std::string(argv[i + 1])};
        return {1, std::nullopt};
    }
    if (argument.size() > name.size() && argument.substr(0, name.size()) == name && argument[name.size()] == '=')
        return {1, std::string(argument.substr(name.size() + 1))};
    return {};
}

}  // namespace

ValueOptions takeValueOptions(int& argc, char** argv, const ProgramIdentity& identity, Translations& translations)
{
    ValueOptions options;
    auto complain = [&options](std::string problem) {
        if (options.error.empty())
            options.error = std::move(problem);
    };
    // The desktop's language first, so that --language decides over it.
    translations.useLanguage(languageFromEnvironment([](const char* name) { return std::getenv(name); }));
    int kept = 1;
    for (int i = 1; i < argc;) {
        Found found = valueAt(i, argc, argv, languageOption);
        const ValueOption* option = nullptr;
        for (const ValueOption& candidate : identity.options) {
            if (found.taken)
                break;
            found = valueAt(i, argc, argv, candidate.name);
            option = &candidate;
        }
        if (!found.taken) {
            argv[kept++] = argv[i++];
            continue;
        }
        const std::string_view name = option ? std::string_view(option->name) : languageOption;
        i += found.taken;
        if (!found.value)
            complain("option '" + std::string(name) + "' needs a value");
        else if (option)
            options.given.emplace_back(option, *found.value);
        else if (!translations.useLanguage(*found.value))
            complain("unknown language '" + *found.value + "': --language takes ja or en");
    }
    argc = kept;
    argv[argc] = nullptr;
    return options;
}

std::optional<int> takeProgramOptions(const ValueOptions& options, const ProgramIdentity& identity, std::FILE* err)
{
    if (!options.error.empty())
        return refuseCommandLine(identity, options.error, err);
    for (const auto& [option, value] : options.given) {
        if (std::optional<std::string> problem = option->take(value))
            return refuseCommandLine(identity, *problem, err);
    }
    return std::nullopt;
}

std::optional<int> answerInformationOption(int argc, char** argv, const ProgramIdentity& identity,
                                           const Translations& translations, std::FILE* out)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help") {
            std::fputs(translations.shown(identity.usage).c_str(), out);
            return 0;
        }
        if (argument == "--version") {
            std::fprintf(out, "%s %s\n", identity.name.c_str(), identity.version.c_str());
            return 0;
        }
    }
    return std::nullopt;
}

std::optional<int> refuseLeftoverArguments(int argc, char** argv, const ProgramIdentity& identity, std::FILE* err)
{
    if (argc < 2)
        return std::nullopt;
    const std::string_view argument = argv[1];
    const bool isOption = argument.size() > 1 && argument.front() == '-';
    return refuseCommandLine(identity,
                             std::string(isOption ? "unknown option '" : "unexpected argument '") + argv[1] + "'", err);
}

int refuseCommandLine(const ProgramIdentity& identity, std::string_view problem, std::FILE* err)
{
    std::fprintf(err, "%s: %.*s\nTry '%s --help' for more information.\n", identity.name.c_str(), int(problem.size()),
                 problem.data(), identity.name.c_str());
    return 2;
}

}  // namespace minaris
