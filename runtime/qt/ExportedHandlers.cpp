#include "runtime/qt/ExportedHandlers.h"

#include <dlfcn.h>

namespace minaris {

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

}  // namespace minaris
