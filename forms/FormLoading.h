#pragma once
// Start-up: the windows that a form description record builds, from the
// program's own "MainForm" resource or from a record given in its place.
#include <cstdint>
#include <optional>
#include <span>

#include "runtime/FormsRuntime.h"

namespace minaris::forms {

// The program's own description, or a plain text-screen window for a program
// without one. The failure message when the window cannot be built; nothing
// otherwise.
std::optional<Text> loadProgramForm(FormsRuntime& runtime);

// The same from a record given in place of the program's own.
std::optional<Text> loadFormRecord(std::span<const std::uint8_t> record, FormsRuntime& runtime);

}  // namespace minaris::forms
