/*
 * Keeps two bounded lines and merges them by one shared arrival counter, so each line stays sorted
 * and pop compares only their fronts.
 */
#include "runtime/EventQueue.h"

namespace minaris {

bool EventQueue::push(QueuedEvent event)
{
    const bool command = event.isCommand();
    std::deque<Arrival>& line = command ? commands_ : events_;
    if (line.size() >= (command ? commandCapacity : capacity))
        return false;
    line.push_back({arrivals_++, std::move(event)});
    return true;
}

std::optional<QueuedEvent> EventQueue::pop()
{
    std::deque<Arrival>* line = nullptr;
    // With event 3 and command 2 in front, the command goes first.
    if (!events_.empty() && (commands_.empty() || events_.front().number < commands_.front().number))
        line = &events_;
    else if (!commands_.empty())
        line = &commands_;
    if (!line)
        return std::nullopt;
    QueuedEvent event = std::move(line->front().event);
    line->pop_front();
    return event;
}

}  // namespace minaris
