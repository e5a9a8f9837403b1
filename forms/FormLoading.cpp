#include "forms/FormLoading.h"

#include "forms/FormReader.h"
#include "runtime/CreateFlags.h"
#include "runtime/Resources.h"

namespace minaris::forms {

std::optional<Text> loadFormRecord(std::span<const std::uint8_t> record, FormsRuntime& runtime)
{
    const ReadResult result = readFormDescription(record, runtime);
    if (result.failure)
        return failureMessage(*result.failure);
    return std::nullopt;
}

std::optional<Text> loadProgramForm(FormsRuntime& runtime)
{
    const Resource* resource = findResource("RCDATA", "MainForm");
    if (!resource) {
        // A program without a description gets a plain text-screen window.
        Form& form = runtime.createForm(formFlag::plainWindow);
        form.limitToTextScreen();
        form.showAsDescribed();
        return std::nullopt;
    }
    return loadFormRecord(std::span(resource->data, resource->size), runtime);
}

}  // namespace minaris::forms
