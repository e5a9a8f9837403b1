#include "forms/EventBinding.h"

#include "runtime/text/Names.h"

namespace minaris::forms {

void bindEvents(FormObject& object, const EventList& events, const HandlerDirectory& handlers)
{
    EventTable table;
    for (const EventEntry& entry : events.entries) {
        const Text exportName = exportNameOf(entry.name);
        if (HandlerEntry handler = handlers.find(exportName))
            table.push_back({EventKind(entry.code - firstEventCode), handler, exportName});
    }
    if (table.empty())
        return;
    object.form().events().set(object.id(), std::move(table));

    if (object.kind() != ObjectKind::Form)
        return;
    const Text usualStart = object.name() + Text(eventSuffix(EventKind::Start));
    for (const EventEntry& entry : events.entries) {
        if (entry.code == firstEventCode + int(EventKind::Start) && !namesMatch(entry.name, usualStart))
            object.raise(EventKind::Start);
    }
}

}  // namespace minaris::forms
