#pragma once
// The handlers that the program exports, found in its own dynamic symbol table.
#include <string>
#include <unordered_map>

#include "runtime/HandlerDirectory.h"

namespace minaris {

// Lookups are remembered, since the same usual names are asked for on every
// mouse move and button press.
class ExportedHandlers final : public HandlerDirectory {
public:
    HandlerEntry find(std::string_view exportName) const override;

private:
    mutable std::unordered_map<std::string, HandlerEntry> found_;
};

}  // namespace minaris
