// The game on the page: the language and the first problem from the page's
// address, then the main form from the record carried in the module and the
// main program of the module MAIN, as the desktop's program runs them.
#include <optional>
#include <string>

#include "game/GameRun.h"
#include "game/MainFormLoading.h"
#include "runtime/DesktopLanguage.h"
#include "runtime/FormsRuntime.h"
#include "runtime/ProgramRun.h"
#include "runtime/RuntimeError.h"
#include "runtime/text/Cp932.h"
#include "runtime/text/TextContexts.h"
#include "runtime/text/TranslatableText.h"
#include "runtime/web/Page.h"
#include "runtime/web/WebFonts.h"
#include "runtime/web/WebPlatform.h"
#include "runtime/web/WebScript.h"

namespace {

using namespace minaris;

// ?language=ja or en; else the browser's preferred languages decide, by the
// rule the desktop's language follows: the first that there is a translation
// of, English when there is none.
std::string chooseLanguage(Translations& translations)
{
    const std::string asked = page::parameter("language");
    if (!asked.empty() && translations.useLanguage(asked))
        return asked;
    std::string preferred = page::browserLanguages();
    for (char& c : preferred) {
        if (c == '-')
            c = '_';
    }
    const std::string first = preferred.substr(0, preferred.find(':'));
    const std::string locale = first.empty() ? std::string() : first + ".UTF-8";
    const std::string_view code = languageFromEnvironment([&](const char* name) -> const char* {
        const std::string_view variable(name);
        if (variable == "LANGUAGE")
            return preferred.empty() ? nullptr : preferred.c_str();
        if (variable == "LANG")
            return locale.empty() ? nullptr : locale.c_str();
        return nullptr;
    });
    translations.useLanguage(code);
    return std::string(code);
}

// A command's text as a button shows it: without its mnemonic, "(&R)" or "&".
std::string withoutMnemonic(std::string text)
{
    const std::size_t open = text.find("(&");
    if (open != std::string::npos && text.size() > open + 3 && text[open + 3] == ')')
        text.erase(open, 4);
    const std::size_t mark = text.find('&');
    if (mark != std::string::npos)
        text.erase(mark, 1);
    return text;
}

}  // namespace

int main()
{
    Translations& translations = webTranslations();
    // A run of minaris.runScript takes its language from its options as
    // minaris-script takes it from --language; without one it is the texts'
    // own, Japanese, wherever the page is opened, so that the same script
    // gives the same lines in every browser.
    if (page::scripted())
        return runScriptedGame();
    const std::string language = chooseLanguage(translations);
    // The page's own words around the form, in the same language.
    page::setPageTexts(language, translations.shown(MINARIS_TR("WebPage", "ゲーム メニュー")),
                       withoutMnemonic(translations.shown(MINARIS_TR("SystemMenu", "元のサイズに戻す(&R)"))));

    // ?problem=218954367 starts with that problem; a board that is none is
    // said on the page, and there is no game.
    std::optional<solver::Row> firstProblem;
    if (page::hasParameter("problem")) {
        if (const std::optional<std::string> complaint = takeProblemOption(page::parameter("problem"), firstProblem)) {
            page::refuse(*complaint);
            return 2;
        }
    }

    loadStandInFaces();
    Clock clock;
    DialogMessages messages;
    ExportedHandlers handlers;
    FormsRuntime runtime(webPlatform(), clock, messages, handlers);
    if (std::optional<Text> failure = loadMainForm(runtime)) {
        const std::string source = utf8FromCp932(*failure);
        messages.showError({programCaption(), translations.shown(TranslatableText{formRecordContext, source.c_str()})},
                           nullptr);
        return 1;
    }
    try {
        runGame(runtime, firstProblem);
    } catch (const ProgramEnd& end) {
        page::ended(translations.shown(MINARIS_TR("WebPage", "ゲームを閉じました。ページを読み込み直すと、また遊べます。")));
        return end.exitCode;
    } catch (const RuntimeError& error) {
        messages.showError({programCaption(), runtimeErrorText(translations, error)}, runtime.mainForm());
        return 1;
    }
    return 0;
}
