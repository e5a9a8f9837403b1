#pragma once
// A form's event tables: for each of its objects, the handlers that the
// description binds to its events, in the description's order.
#include <array>
#include <map>

#include "runtime/ObjectKinds.h"

namespace minaris {

class FormEvents {
public:
    void set(int objectId, EventTable table);
    // nullptr when the object has no table.
    const EventTable* table(int objectId) const;
    // The first entry for the kind in the object's table, found at once
    // however long the table: nullptr when there is none.
    const BoundHandler* handler(int objectId, EventKind kind) const;

private:
    struct IndexedEventTable {
        EventTable entries;
        std::array<int, eventKindCount> firstOfKind;  // -1: none
    };
    std::map<int, IndexedEventTable> tables_;
};

}  // namespace minaris
