/*
 * Compares and upper-cases names byte by byte, changing only ASCII letters, whatever the locale.
 */
#include "runtime/Names.h"

namespace minaris {

namespace {
char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
}

bool namesMatch(std::string_view a, std::string_view b)
{
    // Names of unequal length never match, and this check keeps b[i] within bounds in the loop
    // below.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

Text upperCaseName(std::string_view name)
{
    Text upper(name);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    }
    return upper;
}

}  // namespace minaris
