#pragma once
// A link of the game's page that names its problem
// ("https://example.org/minaris/?problem=218954367&language=en"), read as the
// page reads its own address: the query's parameters split at "&", each name
// and value decoded ("%20" and "+" are blanks), and the problem the value of
// the one parameter named "problem".
#include <optional>
#include <string>
#include <string_view>

namespace minaris {

struct LinkedProblem {
    // An address followed by a query: text without blanks up to a "?".
    bool isLink = false;
    // The problem parameter's value; none when the link has no problem
    // parameter, or more than one and so no one problem.
    std::optional<std::string> board;
};
LinkedProblem problemOfLink(std::string_view text);

}  // namespace minaris
