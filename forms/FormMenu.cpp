#include "forms/FormMenu.h"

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
    std::vector<MenuBinding> bindings;
    if (const Resource* table = findResource("RCDATA", name))
        bindings = readMenuBindings(bytesOf(*table)).value_or(std::vector<MenuBinding>{});

    FormsRuntime& runtime = form.runtime();
    form.frame().setMenuBar(*items, accelerators, [&runtime, bindings](int command) {
        for (const MenuBinding& binding : bindings) {
            if (binding.command != command)
                continue;
            const Text exportName = exportNameOf(binding.handlerName);
            if (HandlerEntry handler = runtime.handlers().find(exportName))
                runtime.queue().push({handler, exportName, {}});
            return;
        }
    });
    return true;
}

}  // namespace minaris::forms
