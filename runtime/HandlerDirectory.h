#pragma once
// Where event handlers are found by their export names ("FE$BUTTON1_ON"): in
// the program's own symbols, which only the platform can search (dlsym on
// Linux, GetProcAddress on Windows, a table on the web; runtime/qt/
// ExportedHandlers.h here), or in a table that a test fills.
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

// A fixed table, for tests.
class HandlerTable final : public HandlerDirectory {
public:
    void add(std::string exportName, HandlerEntry entry) { entries_[std::move(exportName)] = entry; }
    HandlerEntry find(std::string_view exportName) const override;

private:
    std::unordered_map<std::string, HandlerEntry> entries_;
};

}  // namespace minaris
