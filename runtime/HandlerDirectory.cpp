#include "runtime/HandlerDirectory.h"

#include <dlfcn.h>

namespace minaris {

Text exportNameOf(const Text& handlerName) { return "FE$" + handlerName; }

HandlerEntry ExportedHandlers::find(std::string_view exportName) const
{
    std::string key(exportName);
    auto it = found_.find(key);
    if (it != found_.end())
        return it->second;
    void* symbol = dlsym(RTLD_DEFAULT, key.c_str());
    auto entry = reinterpret_cast<HandlerEntry>(symbol);
    found_.emplace(std::move(key), entry);
    return entry;
}

HandlerEntry HandlerTable::find(std::string_view exportName) const
{
    auto it = entries_.find(std::string(exportName));
    return it == entries_.end() ? nullptr : it->second;
}

}  // namespace minaris
