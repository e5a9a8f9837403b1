#pragma once
// The system's own queue of window messages (input, painting, timers), which
// the runtime's wait and its checks during long work empty.
namespace minaris {

class EventLoop {
public:
    virtual ~EventLoop() = default;
    // Handles every message that is waiting, and returns without waiting.
    virtual void processPending() = 0;
    // Waits until at least one message comes, then handles what is waiting.
    virtual void waitAndProcess() = 0;
    // Delivers what the platform itself has queued for windows and controls
    // (as made, before they were ever shown), so that tearing them down finds
    // nothing left to search through.
    virtual void deliverQueued() = 0;
};

}  // namespace minaris
