#pragma once
// Form records made to cost as much as the format lets them, each the main
// form's own with something added: a window of the largest size in each scale
// and show mode, picture boxes by the hundred, controls by the thousand, timers
// that keep the event queue full, long event lists, captions that no font
// draws, windows without a client area, and the fuzzer's record as it found it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace minaris::bench {

// Each record is made when it is asked for, so that the records of 50 MB are
// not all held at once (a child process starts with its parent's memory).
struct HostileRecord {
    std::string label;
    std::function<std::vector<std::uint8_t>()> bytes;
};

// fuzzerFind: the record of the fuzzer's find, as kept under tests/fuzz/crashes.
std::vector<HostileRecord> hostileRecords(const std::vector<std::uint8_t>& fuzzerFind);

// The main form's record with a multi-line edit box named AREA that scrolls
// down, for a script to type into.
std::vector<std::uint8_t> scrollingAreaRecord();

// Seconds that presses presses of one accelerator key take on a form whose
// menu has items commands in one menu, the key's the last of them: a key's
// cost, which must not grow with the size of the menu.
double menuKeySeconds(int items, int presses);

}  // namespace minaris::bench
