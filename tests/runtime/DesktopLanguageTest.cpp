#include "runtime/DesktopLanguage.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace minaris {
namespace {

TEST(DesktopLanguage, TheFirstVariableSetDecides)
{
    struct Row {
        std::map<std::string, std::string> environment;
        const char* expected;
    };
    const std::vector<Row> rows = {
        {{}, "ja"},  // no locale at all is the C locale
        {{{"LANG", "en_US.UTF-8"}}, "en"},
        {{{"LANG", "ja_JP.UTF-8"}}, "ja"},
        {{{"LANG", "ja"}}, "ja"},
        {{{"LANG", "C"}}, "ja"},
        {{{"LANG", "POSIX"}}, "ja"},
        {{{"LANG", "C.UTF-8"}}, "ja"},
        {{{"LANG", "fr_FR"}}, "en"},
        {{{"LANG", "en_GB@euro"}}, "en"},
        {{{"LANG", "jam_JM"}}, "en"},  // a language other than ja that starts like it
        {{{"LANG", ""}}, "ja"},        // empty is unset
        {{{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, "en"},
        {{{"LC_ALL", "C"}, {"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "ja"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "en_US.UTF-8"}}, "en"},
        {{{"LC_ALL", "ja_JP.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "ja"},
        // LANGUAGE over the locale: its first entry with a translation wins.
        {{{"LANGUAGE", "fr:en:ja"}, {"LANG", "fr_FR.UTF-8"}}, "en"},
        {{{"LANGUAGE", "fr:ja:en"}, {"LANG", "en_US.UTF-8"}}, "ja"},
        {{{"LANGUAGE", "ja_JP"}, {"LC_ALL", "en_US.UTF-8"}}, "ja"},
        {{{"LANGUAGE", "fr:de"}, {"LANG", "ja_JP.UTF-8"}}, "en"},
        {{{"LANGUAGE", "C:ja"}, {"LANG", "en_US.UTF-8"}}, "ja"},
        {{{"LANGUAGE", "::en"}, {"LANG", "ja_JP.UTF-8"}}, "en"},
        {{{"LANGUAGE", ""}, {"LANG", "en_US.UTF-8"}}, "en"},
        // As in the C library, no LANGUAGE in the C locale.
        {{{"LANGUAGE", "en"}, {"LC_ALL", "C"}}, "ja"},
        {{{"LANGUAGE", "en"}, {"LANG", "C.UTF-8"}}, "ja"},
        {{{"LANGUAGE", "en"}}, "ja"},
    };
    for (const Row& row : rows) {
        std::string trace;
        for (const auto& [name, value] : row.environment)
            trace += name + "=" + value + " ";
        SCOPED_TRACE(trace);
        const auto lookup = [&row](const char* name) -> const char* {
            const auto found = row.environment.find(name);
            return found == row.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(languageFromEnvironment(lookup), row.expected);
    }
}

}  // namespace
}  // namespace minaris
