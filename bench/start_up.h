#pragma once
// The start-up of whole programs: the instructions to their first paint on
// Qt's offscreen platform, and the time to their mapped window on a virtual X
// server, in paired runs.
#include <set>
#include <string>
#include <vector>

namespace minaris::bench {

// The instructions that callgrind counts in a program run offscreen until it
// ends or, for one that waits for its player, until it has sat idle for some
// seconds and is told to end: its start-up to its first paint. -1 when
// valgrind cannot be run.
double instructionsToIdle(const std::string& program);

// The shared libraries, by file name, that a program run offscreen has
// loaded by the time it has sat idle after its first paint for a while (or
// has ended), as the dynamic linker tells them. Empty when none were told.
std::set<std::string> librariesToIdle(const std::string& program);

// For each program, the median time from its start to the mapping of its
// first window on an X server of the bench's own, over runs in which every
// program runs once, in turn, their order rotated from run to run. Empty when
// no server could be started.
std::vector<double> secondsToMappedWindow(const std::vector<std::string>& programs, int runs);

}  // namespace minaris::bench
