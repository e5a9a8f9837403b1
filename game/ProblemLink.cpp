// The problem a link of the page names.
#include "game/ProblemLink.h"

#include <vector>

namespace minaris {

namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// As a browser decodes a query's names and values: "+" is a blank, "%" and
// two hexadecimal digits the byte they name; a "%" without them stays as it is.
std::string decoded(std::string_view part)
{
    std::string text;
    for (std::size_t i = 0; i < part.size(); ++i) {
        const char c = part[i];
        if (c == '+') {
            text += ' ';
        } else if (c == '%' && i + 2 < part.size() && hexDigit(part[i + 1]) >= 0 && hexDigit(part[i + 2]) >= 0) {
            text += char(hexDigit(part[i + 1]) * 16 + hexDigit(part[i + 2]));
            i += 2;
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace

LinkedProblem problemOfLink(std::string_view text)
{
    const std::size_t mark = text.find('?');
    if (mark == std::string_view::npos)
        return {};
    for (char c : text.substr(0, mark)) {
        if (blank(c))
            return {};
    }
    // What follows a "#" is the page's own, never sent as the query.
    std::string_view query = text.substr(mark + 1);
    query = query.substr(0, query.find('#'));
    std::vector<std::string> boards;
    while (true) {
        const std::size_t end = query.find('&');
        const std::string_view parameter = query.substr(0, end);
        const std::size_t equals = parameter.find('=');
        if (decoded(parameter.substr(0, equals)) == "problem")
            boards.push_back(equals == std::string_view::npos ? std::string() : decoded(parameter.substr(equals + 1)));
        if (end == std::string_view::npos)
            break;
        query.remove_prefix(end + 1);
    }
    if (boards.size() != 1)
        return {true, std::nullopt};
    return {true, boards.front()};
}

}  // namespace minaris
