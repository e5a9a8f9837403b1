#pragma once
// Binding the event names that a description declares to the program's
// exported FE$ handlers.
#include "forms/RecordFormat.h"
#include "runtime/FormObjects.h"
#include "runtime/HandlerDirectory.h"

namespace minaris::forms {

// Gives the object an event table, kept by its form, when at least one
// declared name has an exported entry; entries in declared order, those
// without a handler skipped. A start event declared on a form under a name
// other than the usual one is raised at once, so that its table finds it.
void bindEvents(FormObject& object, const EventList& events, const HandlerDirectory& handlers);

}  // namespace minaris::forms
