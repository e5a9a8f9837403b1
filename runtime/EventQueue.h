#pragma once
// Events waiting for the main program's wait, oldest first. Full at 64: an
// event that arrives then is dropped.
#include <cstddef>
#include <deque>
#include <optional>

#include "runtime/FormObjects.h"

namespace minaris {

struct QueuedEvent {
    HandlerEntry handler;
    Text exportName;
};

class EventQueue {
public:
    static constexpr std::size_t capacity = 64;

    bool push(QueuedEvent event);
    std::optional<QueuedEvent> pop();
    bool empty() const { return events_.empty(); }
    std::size_t size() const { return events_.size(); }

private:
    std::deque<QueuedEvent> events_;
};

}  // namespace minaris
