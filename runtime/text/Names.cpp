#include "runtime/text/Names.h"

namespace minaris {

namespace {

char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
char upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

// The first byte of a two-byte code page 932 character; the byte after it may
// look like an ASCII letter but is not one.
bool isLeadByte(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

}  // namespace

bool namesMatch(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (isLeadByte(a[i])) {
            if (a[i] != b[i] || (i + 1 < a.size() && a[i + 1] != b[i + 1]))
                return false;
            ++i;
        } else if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

Text upperCaseName(std::string_view name)
{
    Text result(name);
    for (std::size_t i = 0; i < result.size(); ++i) {
        if (isLeadByte(result[i]))
            ++i;
        else
            result[i] = upper(result[i]);
    }
    return result;
}

}  // namespace minaris
