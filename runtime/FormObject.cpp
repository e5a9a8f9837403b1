#include <array>

#include "runtime/FormObjects.h"
#include "runtime/FormsRuntime.h"
#include "runtime/drawing/FontDescription.h"

namespace minaris {

FormObject::~FormObject() = default;

void FormObject::raise(EventKind kind) { form_->runtime().raise(*this, kind); }

int FormObject::fontPixels(int size) const { return controlFontPixels(size); }

std::string_view eventSuffix(EventKind kind)
{
    static constexpr std::array<std::string_view, eventKindCount> suffixes = {
        "_INITMENU",  "_ON",      "_CHANGE", "_START",    "_END",       "_SETFOCUS",
        "_KILLFOCUS", "_RESIZE",  "_CLICK",  "_DBLCLICK", "_MOUSEDOWN", "_MOUSEUP",
        "_MOUSEMOVE", "_UPDATED", "_DONE",   "_TIMER",    "_ABORTDOC",  "_QUERYCLOSE",
    };
    return suffixes[std::size_t(kind)];
}

}  // namespace minaris
