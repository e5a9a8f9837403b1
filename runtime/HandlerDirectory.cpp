#include "runtime/HandlerDirectory.h"

namespace minaris {

Text exportNameOf(const Text& handlerName) { return "FE$" + handlerName; }

HandlerEntry HandlerTable::find(std::string_view exportName) const
{
    auto it = entries_.find(std::string(exportName));
    return it == entries_.end() ? nullptr : it->second;
}

}  // namespace minaris
