#include "game/MainFormLoading.h"

#include "forms/FormLoading.h"
#include "game/MainFormKeys.h"
#include "game/MainFormSpeech.h"

namespace minaris {

namespace {

// The keys and speech of the controls that the form has: none on the plain
// window of a program without a description.
std::optional<Text> withKeysAndSpeech(std::optional<Text> failure, FormsRuntime& runtime)
{
    if (failure)
        return failure;
    if (Form* form = runtime.mainForm()) {
        addMainFormKeys(*form);
        addMainFormSpeech(*form);
    }
    return std::nullopt;
}

}  // namespace

std::optional<Text> loadMainForm(FormsRuntime& runtime)
{
    return withKeysAndSpeech(forms::loadProgramForm(runtime), runtime);
}

std::optional<Text> loadMainFormRecord(std::span<const std::uint8_t> record, FormsRuntime& runtime)
{
    return withKeysAndSpeech(forms::loadFormRecord(record, runtime), runtime);
}

}  // namespace minaris
