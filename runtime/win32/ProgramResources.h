#pragma once
// What the Windows program finds in its own program file: the raw-data
// resources that the resource compiler put there (MAINFORM, QZ$VERSIONINFO),
// read with FindResource and LoadResource, and the event handlers in its
// export table, found with GetProcAddress. The resources stand behind the
// core's programResources(); the handlers are the forms runtime's
// HandlerDirectory.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "runtime/HandlerDirectory.h"

namespace minaris {

namespace win32 {

// The raw-data resource of that name in the program file, found by the
// resource functions themselves, which compare names without regard to case
// ("MainForm" finds MAINFORM); Japanese (1041) when there is one of that
// language, or else the first that the program file holds. Not found() when
// there is none.
struct RawResource {
    std::span<const unsigned char> data;
    int language = 0;
    bool present = false;
    bool found() const { return present; }
};
RawResource findRawResource(std::wstring_view name);

// The handlers that the program exports, found by their FE$ names in its own
// export table; lookups are remembered, as the same names are asked for on
// every press.
class ExportedHandlers final : public HandlerDirectory {
public:
    HandlerEntry find(std::string_view exportName) const override;

private:
    mutable std::unordered_map<std::string, HandlerEntry> found_;
};

// The program's one directory of them, for its forms runtime.
const HandlerDirectory& programHandlers();

}  // namespace win32

}  // namespace minaris
