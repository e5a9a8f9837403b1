#pragma once
// Start-up: the main window from the program's "MainForm" description.
#include <cstdint>
#include <optional>
#include <span>

#include "runtime/FormsRuntime.h"

namespace minaris::forms {

// The failure message when the window cannot be built; nothing otherwise.
std::optional<Text> loadMainForm(FormsRuntime& runtime);

// The same from a record given in place of the program's own.
std::optional<Text> loadFormRecord(std::span<const std::uint8_t> record, FormsRuntime& runtime);

}  // namespace minaris::forms
