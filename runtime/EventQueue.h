#pragma once
// Events waiting for the main program's wait, oldest first. Control events
// (and the commands of a menu bar that the description gives) hold up to 64;
// an event that arrives when they are full is dropped. The commands of the
// program's own menu wait apart, up to 64 of them, so that they never take a
// control event's place nor lose theirs to a burst of clicks; the two are
// taken together in the order of their arrival.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "runtime/FormObjects.h"

namespace minaris {

// A control's event, or a command of the program's own menu, which is queued
// and run the same way.
struct QueuedEvent {
    HandlerEntry handler;  // nullptr for a command
    Text exportName;       // with its FE$ prefix; for a command, the command's text
    std::function<void()> command;

    bool isCommand() const { return !handler; }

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
    static constexpr std::size_t capacity = 64;         // control events
    static constexpr std::size_t commandCapacity = 64;  // commands, apart from them

    // False when the event's own line is full and it is dropped.
    bool push(QueuedEvent event);
    // The oldest of both lines.
    std::optional<QueuedEvent> pop();
    bool empty() const { return events_.empty() && commands_.empty(); }
    std::size_t size() const { return events_.size() + commands_.size(); }
    std::size_t commandCount() const { return commands_.size(); }

private:
    struct Arrival {
        std::uint64_t number;
        QueuedEvent event;
    };
    std::deque<Arrival> events_;
    std::deque<Arrival> commands_;
    std::uint64_t arrivals_ = 0;
};

}  // namespace minaris
