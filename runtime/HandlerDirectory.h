#pragma once
// Where event handlers are found by their export names ("FE$BUTTON1_ON").
#include <string>
#include <string_view>
#include <unordered_map>

#include "runtime/FormObjects.h"

namespace minaris {

// The name a handler is exported under: "BUTTON1_ON" is found as "FE$BUTTON1_ON".
Text exportNameOf(const Text& handlerName);

class HandlerDirectory {
public:
    virtual ~HandlerDirectory() = default;
    // nullptr when the program exports no entry of that name (case matters).
    virtual HandlerEntry find(std::string_view exportName) const = 0;
};

// The program's own dynamic symbol table. Lookups are remembered, since the
// same usual names are asked for on every mouse move and button press.
class ExportedHandlers final : public HandlerDirectory {
public:
    HandlerEntry find(std::string_view exportName) const override;

private:
    mutable std::unordered_map<std::string, HandlerEntry> found_;
};

// A fixed table, for tests.
class HandlerTable final : public HandlerDirectory {
public:
    void add(std::string exportName, HandlerEntry entry) { entries_[std::move(exportName)] = entry; }
    HandlerEntry find(std::string_view exportName) const override;

private:
    std::unordered_map<std::string, HandlerEntry> entries_;
};

}  // namespace minaris
