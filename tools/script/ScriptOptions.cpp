#include "tools/script/ScriptOptions.h"

namespace minaris::script {

std::optional<std::string> readScriptOptions(const std::vector<std::string>& arguments,
                                             const ScriptOptionHandlers& handlers, ScriptOptions& options)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (option == "--message-boxes") {
            options.messageBoxes = true;
        } else if (option == "--form" && hasValue && handlers.readFile) {
            const std::string& path = arguments[++i];
            options.formRecord = handlers.readFile(path);
            if (!options.formRecord)
                return "cannot read the form record " + path;
        } else if (option == "--language" && hasValue && handlers.useLanguage) {
            const std::string& language = arguments[++i];
            if (!handlers.useLanguage(language))
                return "unknown language '" + language + "': --language takes ja or en";
        } else if (option == "--problem" && hasValue && handlers.takeProblem) {
            if (std::optional<std::string> complaint = handlers.takeProblem(arguments[++i]))
                return complaint;
        } else {
            return "usage: minaris-script [--form FILE] [--message-boxes] [--language ja|en] [--problem BOARD] "
                   "< script";
        }
    }
    return std::nullopt;
}

}  // namespace minaris::script
