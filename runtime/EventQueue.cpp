#include "runtime/EventQueue.h"

namespace minaris {

bool EventQueue::push(QueuedEvent event)
{
    if (events_.size() >= capacity)
        return false;
    events_.push_back(std::move(event));
    return true;
}

std::optional<QueuedEvent> EventQueue::pop()
{
    if (events_.empty())
        return std::nullopt;
    QueuedEvent event = std::move(events_.front());
    events_.pop_front();
    return event;
}

}  // namespace minaris
