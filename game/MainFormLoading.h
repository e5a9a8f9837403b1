#pragma once
// Start-up: the main window as the game plays in it, the form that the record
// describes with the game's keys and what a screen reader is told of it, which
// a description has no way to hold.
#include <cstdint>
#include <optional>
#include <span>

#include "runtime/FormsRuntime.h"

namespace minaris {

// From the program's own description. The failure message when the window
// cannot be built; nothing otherwise.
std::optional<Text> loadMainForm(FormsRuntime& runtime);

// The same from a record given in place of the program's own.
std::optional<Text> loadMainFormRecord(std::span<const std::uint8_t> record, FormsRuntime& runtime);

}  // namespace minaris
