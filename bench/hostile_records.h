#pragma once
// Form records made to cost as much as the format lets them, each the main
// form's own with something added: a window of the largest size in each scale
// and show mode, picture boxes by the hundred, controls by the thousand, timers
// that keep the event queue full, long event lists, captions that no font
// draws, windows without a client area, and the fuzzer's record as it found it.
#include <cstdint>
#include <string>
#include <vector>

namespace minaris::bench {

struct HostileRecord {
    std::string label;
    std::vector<std::uint8_t> bytes;
};

// fuzzerFind: the record of the fuzzer's find, as kept under tests/fuzz/crashes.
std::vector<HostileRecord> hostileRecords(const std::vector<std::uint8_t>& fuzzerFind);

}  // namespace minaris::bench
