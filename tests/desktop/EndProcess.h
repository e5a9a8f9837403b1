// Ends a program that a desktop test started: asked first, as a window
// manager asks, then killed when it has not gone within five seconds, so that
// a hung program cannot hang the test.
#pragma once

#include <chrono>
#include <signal.h>
#include <sys/wait.h>
#include <thread>

namespace minaris::test {

inline void endProcess(pid_t pid)
{
    using namespace std::chrono_literals;
    kill(pid, SIGTERM);
    int status = 0;
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return;
        }
        std::this_thread::sleep_for(20ms);
    }
}

}  // namespace minaris::test
