/*
 * Searches resource tables for a type and name, preferring a Japanese entry within a table. The
 * first table with a match wins, even if a later one has a Japanese entry.
 */
#include "runtime/Resources.h"

#include <algorithm>
#include <vector>

#include "runtime/text/Names.h"

namespace minaris {

namespace {

constexpr int japanese = 1041;

std::vector<std::span<const Resource>>& addedTables()
{
    // Built on first use, so an AddedResources object of static lifetime can register before main.
    static std::vector<std::span<const Resource>> tables;
    return tables;
}

const Resource* findIn(std::span<const Resource> table, std::string_view type, std::string_view name)
{
    const Resource* found = nullptr;
    for (const Resource& resource : table) {
        if (resource.type != type || !namesMatch(resource.name, name))
            continue;
        if (resource.language == japanese)
            return &resource;
        // The first match is the fallback: languages 1033, 2057, 1041 give the third entry, but
        // 1033, 2057 give the first.
        if (!found)
            found = &resource;
    }
    return found;
}

}  // namespace

const Resource* findResource(std::string_view type, std::string_view name)
{
    if (const Resource* own = findIn(programResources(), type, name))
        return own;
    for (std::span<const Resource> table : addedTables()) {
        if (const Resource* added = findIn(table, type, name))
            return added;
    }
    return nullptr;
}

AddedResources::AddedResources(std::span<const Resource> resources) : resources_(resources)
{
    // Only the span is kept, so the array must outlive this object.
    addedTables().push_back(resources_);
}

AddedResources::~AddedResources()
{
    auto& tables = addedTables();
    tables.erase(std::remove_if(tables.begin(), tables.end(),
                                [this](std::span<const Resource> t) { return t.data() == resources_.data(); }),
                 tables.end());
}

}  // namespace minaris
