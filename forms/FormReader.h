#pragma once
// Reads a form description record and builds what it describes: the forms and
// their controls, with captions, bounds, fonts, colours and flags, and their
// events bound. The first faulty item stops the reading.
#include <cstdint>
#include <optional>
#include <span>

#include "forms/ReadFailure.h"
#include "runtime/FormsRuntime.h"

namespace minaris::forms {

struct ReadResult {
    std::optional<ReadFailure> failure;
    std::size_t endOffset = 0;  // just after the final END, or where reading stopped
};

// Reads the record's top-level block (from offset 6) and, when it is sound,
// shows the main window as the record leaves it.
ReadResult readFormDescription(std::span<const std::uint8_t> record, FormsRuntime& runtime);

}  // namespace minaris::forms
