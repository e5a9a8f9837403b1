#include "runtime/ProgramRun.h"

#include <cstdio>

#include "runtime/platform/Translations.h"
#include "runtime/text/Cp932.h"
#include "runtime/text/TextContexts.h"
#include "runtime/text/TranslatableText.h"

namespace minaris {

namespace {

// The source module of every run-time error: the game is one module.
constexpr const char* moduleName = "MAIN";

void replaceMarker(std::string& text, std::string_view marker, const std::string& value)
{
    if (const std::size_t at = text.find(marker); at != std::string::npos)
        text.replace(at, marker.size(), value);
}

}  // namespace

std::optional<int> readProgramCommandLine(int& argc, char** argv, const ProgramIdentity& identity,
                                          Translations& translations)
{
    const ValueOptions options = takeValueOptions(argc, argv, identity, translations);
    if (std::optional<int> exitCode = answerInformationOption(argc, argv, identity, translations, stdout))
        return exitCode;
    return takeProgramOptions(options, identity, stderr);
}

std::string runtimeErrorText(const Translations& translations, const RuntimeError& error)
{
    std::string text = translations.shown(MINARIS_TR("RuntimeError", "\n%1 [%2行]:エラー[%3]"));
    replaceMarker(text, "%1", moduleName);
    replaceMarker(text, "%2", std::to_string(error.line));
    replaceMarker(text, "%3", std::to_string(int(error.number)));
    return text;
}

int runMainProgram(FormsRuntime& runtime, MessageSink& messages, const Translations& translations,
                   ProgramSetup& setup, const FormLoader& loadForm, const MainProgram& mainProgram)
{
    if (std::optional<Text> failure = loadForm(runtime)) {
        // The window was never shown: the box stands alone.
        const std::string source = utf8FromCp932(*failure);
        messages.showError({programCaption(), translations.shown(TranslatableText{formRecordContext, source.c_str()})},
                           nullptr);
        return 1;
    }
    if (setup.beforeMainProgram)
        setup.beforeMainProgram(runtime);
    try {
        mainProgram(runtime);
    } catch (const ProgramEnd& end) {
        return end.exitCode;
    } catch (const RuntimeError& error) {
        messages.showError({programCaption(), runtimeErrorText(translations, error)}, runtime.mainForm());
        return 1;
    }
    return 0;
}

}  // namespace minaris
