#include "forms/FormMenu.h"

#include <memory>
#include <unordered_map>

#include "forms/MenuResource.h"
#include "runtime/FormsRuntime.h"
#include "runtime/Resources.h"

namespace minaris::forms {

namespace {

std::span<const std::uint8_t> bytesOf(const Resource& resource) { return {resource.data, resource.size}; }

}  // namespace

bool attachMenu(Form& form, const Text& name)
{
    const Resource* menu = findResource("MENU", name);
    const std::optional<std::vector<MenuItem>> items = menu ? readMenu(bytesOf(*menu)) : std::nullopt;
    if (!items)
        return false;
    // Accelerators and bindings are optional: a menu may have neither.
    std::vector<Accelerator> accelerators;
    if (const Resource* table = findResource("ACCELERATORS", name))
        accelerators = readAccelerators(bytesOf(*table)).value_or(std::vector<Accelerator>{});
    // The handler of each command, its first binding's, in one table that
    // every item and key of the menu shares: the callback is copied for each
    // of them, and a table copied with it would cost items times bindings.
    auto handlerNames = std::make_shared<std::unordered_map<int, Text>>();
    if (const Resource* table = findResource("RCDATA", name)) {
        for (MenuBinding& binding : readMenuBindings(bytesOf(*table)).value_or(std::vector<MenuBinding>{}))
            handlerNames->try_emplace(binding.command, std::move(binding.handlerName));
    }

    FormsRuntime& runtime = form.runtime();
    std::shared_ptr<const std::unordered_map<int, Text>> shared = std::move(handlerNames);
    form.frame().setMenuBar(*items, accelerators, [&runtime, shared](int command) {
        const auto bound = shared->find(command);
        if (bound == shared->end())
            return;
        const Text exportName = exportNameOf(bound->second);
        if (HandlerEntry handler = runtime.handlers().find(exportName))
            runtime.queue().push({handler, exportName, {}});
    });
    return true;
}

}  // namespace minaris::forms
