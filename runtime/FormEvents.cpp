#include "runtime/FormEvents.h"

namespace minaris {

void FormEvents::set(int objectId, EventTable table)
{
    IndexedEventTable& indexed = tables_[objectId];
    indexed.firstOfKind.fill(-1);
    for (std::size_t i = 0; i < table.size(); ++i) {
        int& first = indexed.firstOfKind[std::size_t(table[i].kind)];
        if (first < 0)
            first = int(i);
    }
    indexed.entries = std::move(table);
}

const EventTable* FormEvents::table(int objectId) const
{
    auto it = tables_.find(objectId);
    return it == tables_.end() ? nullptr : &it->second.entries;
}

const BoundHandler* FormEvents::handler(int objectId, EventKind kind) const
{
    auto it = tables_.find(objectId);
    if (it == tables_.end())
        return nullptr;
    const int first = it->second.firstOfKind[std::size_t(kind)];
    return first < 0 ? nullptr : &it->second.entries[std::size_t(first)];
}

}  // namespace minaris
