#include "runtime/Resources.h"

#include <algorithm>

namespace minaris {

namespace {

constexpr int japanese = 1041;

char asciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Only ASCII letters fold: resource names may hold code page 932 bytes, whose
// trail bytes must not be changed by a locale's idea of case.
bool sameName(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return asciiUpper(x) == asciiUpper(y); });
}

}  // namespace

const Resource* findResource(std::string_view type, std::string_view name)
{
    const Resource* found = nullptr;
    for (const Resource& resource : programResources()) {
        if (resource.type != type || !sameName(resource.name, name))
            continue;
        if (resource.language == japanese)
            return &resource;
        if (!found)
            found = &resource;
    }
    return found;
}

}  // namespace minaris
