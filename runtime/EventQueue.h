#pragma once
// Events waiting for the main program's wait, oldest first. Full at 64: an
// event that arrives then is dropped.
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>

#include "runtime/FormObjects.h"

namespace minaris {

// A control's event, or a command of a form's own menu, which is queued and
// run the same way.
struct QueuedEvent {
    HandlerEntry handler;  // nullptr for a command
    Text exportName;       // with its FE$ prefix; for a command, the command's text
    std::function<void()> command;

    void run() const
    {
        if (handler)
            handler();
        else if (command)
            command();
    }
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
