/*
 * Plays a script of steps against the game on the page and reports the exit code. runScript checks
 * the options and parses the whole script, then starts the main program with an idle hook that has
 * the driver run the next step. The steps act through WebScriptTarget, which sends clicks, typing
 * and keys to the page and window commands to the WebWindow. The driver and the runtime share one
 * clock and one message recorder, which must outlive both.
 */
#include "runtime/web/WebScript.h"

#include <optional>
#include <string>

#include "game/GameRun.h"
#include "game/MainFormLoading.h"
#include "runtime/FormObjects.h"
#include "runtime/FormsRuntime.h"
#include "runtime/ProgramRun.h"
#include "runtime/RuntimeError.h"
#include "runtime/text/Cp932.h"
#include "runtime/text/TextContexts.h"
#include "runtime/web/Page.h"
#include "runtime/web/WebControls.h"
#include "runtime/web/WebFonts.h"
#include "runtime/web/WebPlatform.h"
#include "runtime/web/WebWindow.h"
#include "tools/script/ScriptDriver.h"
#include "tools/script/ScriptOptions.h"
#include "tools/script/ScriptTarget.h"

namespace minaris {

namespace {

using script::ClipboardState;
using script::GameMenuItem;
using script::KeyChord;
using script::MenuChoice;

int elementFor(Control& control) { return elementOf(control.peer()); }

// Throws std::bad_cast if the form's window is not a WebWindow.
WebWindow& windowOf(Form& form) { return dynamic_cast<WebWindow&>(form.window()); }

MenuChoice choiceOf(WebWindow::Choice choice)
{
    switch (choice) {
    case WebWindow::Choice::Done: return MenuChoice::Done;
    case WebWindow::Choice::Unknown: return MenuChoice::Unknown;
    case WebWindow::Choice::Disabled: return MenuChoice::Disabled;
    }
    return MenuChoice::Unknown;
}

// The page's answer to the script driver: every step as DOM events on the
// form's elements, as a player's mouse and keyboard make them.
class WebScriptTarget final : public script::ScriptTarget {
public:
    void click(Control& control) override { page::scriptClick(elementFor(control), false); }
    void doubleClick(Control& control) override { page::scriptClick(elementFor(control), true); }
    void type(Control& control, std::string_view text) override
    {
        page::scriptType(elementFor(control), std::string(text));
    }
    void paste(Control& control, std::string_view text) override
    {
        page::scriptPaste(elementFor(control), std::string(text));
    }
    void clear(Control& control) override { page::scriptClear(elementFor(control)); }
    void pressKeys(Form&, const std::vector<KeyChord>& chords) override
    {
        // Sent one after another in the order given; neither the form nor an element is named to
        // the page.
        for (const KeyChord& chord : chords)
            page::scriptKey(chord.key, chord.modifiers);
    }
    void close(Form& window) override { windowOf(window).closeByPlayer(); }
    void hide(Form& window) override { windowOf(window).setMinimized(true); }
    void show(Form& window) override { windowOf(window).setMinimized(false); }
    void resize(Form& window, int outerWidth, int outerHeight) override
    {
        // The script gives the outer size and the window takes the inner one, so the frame is
        // taken off: with a frame of 8, 408 becomes 400. An outer size smaller than the frame
        // gives 0.
        windowOf(window).resizeByPlayer(std::max(0, outerWidth - Form::outerWidthFor(0)),
                                        std::max(0, outerHeight - Form::outerHeightFor(0)));
    }
    bool shot(Form&, const std::string& file) override { return page::shot(file); }
    ClipboardState clipboard() override
    {
        ClipboardState state;
        if (page::clipboardHasText())
            state.text = page::clipboardText();
        const std::string formats = page::clipboardFormats();
        for (std::size_t at = 0; at < formats.size();) {
            // The formats come one to a line. For a, newline, b the first end is 1; the second
            // search finds no newline, so its end is the length, 3, and the next start, 4, stops
            // the loop. An empty string gives no entries.
            const std::size_t end = std::min(formats.find('\n', at), formats.size());
            state.formats.push_back(formats.substr(at, end - at));
            at = end + 1;
        }
        return state;
    }
    script::JsonObject screen(Form&) override
    {
        // The DPI values are constants; the display's scaling shows only in the ratio.
        return {{"platform", std::string("web")},
                {"logicalDpi", 96.0},
                {"physicalDpi", 96.0},
                {"devicePixelRatio", page::pixelRatio()}};
    }
    std::vector<SystemMenuItem> systemMenu(Form& window) override { return windowOf(window).systemMenuItemsNow(); }
    MenuChoice chooseSystemCommand(Form& window, std::string_view text) override
    {
        return choiceOf(windowOf(window).chooseSystemCommand(std::string(text)));
    }
    std::vector<GameMenuItem> gameMenu(Form& window) override
    {
        std::vector<GameMenuItem> items;
        for (const WebWindow::Command& command : windowOf(window).commands())
            items.push_back({command.separator, command.text, command.keys, command.enabled});
        return items;
    }
    MenuChoice chooseGameCommand(Form& window, std::string_view text) override
    {
        return choiceOf(windowOf(window).chooseCommand(std::string(text)));
    }
};

// The run itself, as minaris-script runs: its exit code.
int runScript()
{
    // The page's options as minaris-script's command line: the same reader,
    // so the same refusals.
    Translations& translations = webTranslations();
    std::vector<std::string> arguments;
    for (const char* name : {"language", "problem"}) {
        // An option that is not given is left out rather than passed empty. A language of en
        // becomes the two arguments --language and en.
        if (page::hasScriptOption(name)) {
            arguments.push_back(std::string("--") + name);
            arguments.push_back(page::scriptOption(name));
        }
    }
    std::optional<solver::Row> firstProblem;
    script::ScriptOptionHandlers takers;
    takers.useLanguage = [&translations](const std::string& language) { return translations.useLanguage(language); };
    // Fills firstProblem, which stays empty when no board is given and goes to runGame as it is.
    takers.takeProblem = [&firstProblem](std::string_view board) { return takeProblemOption(board, firstProblem); };
    script::ScriptOptions options;
    if (const std::optional<std::string> refusal = script::readScriptOptions(arguments, takers, options)) {
        page::scriptFailure(*refusal);
        return script::refusedExitCode;
    }
    // Parsed as a whole before the game starts, so a script with an error is refused with no step
    // played.
    script::ParsedScript parsed = script::parseScript(script::scriptLines(page::scriptText()));
    if (!parsed.error.empty()) {
        page::scriptFailure(parsed.error);
        return script::refusedExitCode;
    }

    Clock clock;
    RecordedMessages messages;
    script::ScriptDriver driver(
        std::move(parsed.steps), clock, messages, [](std::string_view piece) { page::scriptOutput(piece); },
        [](std::string_view failure) { page::scriptFailure(std::string(failure)); });
    WebScriptTarget target;
    // Comes before the runtime is made on the same clock, so that loading the form already sees
    // the time set here.
    driver.applyLeadingClockSteps();

    // Before the form loads, since stretches are worked out at the first measure and then kept.
    loadStandInFaces();
    ExportedHandlers handlers;
    int exitCode = 0;
    {
        // The block ends the runtime before the messages are reported. The idle hook refers to the
        // driver and the target, so they are declared outside and outlive it.
        FormsRuntime runtime(webPlatform(), clock, messages, handlers);
        ProgramSetup setup;
        setup.beforeMainProgram = [&driver, &target](FormsRuntime& runtime) {
            runtime.setIdleHook([&driver, &runtime, &target] { driver.runNextStep(runtime, target); });
        };
        exitCode = runMainProgram(runtime, messages, translations, setup, loadMainForm,
                                  [&firstProblem](Services& services) { runGame(services, firstProblem); });
    }
    // Done after a run with a failing exit code too, and leaves that code as it is.
    driver.reportUndumpedMessages();
    return exitCode;
}

}  // namespace

int runScriptedGame()
{
    const int exitCode = runScript();
    // Both refusals in runScript come back through here as well, so the page is told their exit
    // code like that of a full run.
    page::scriptDone(exitCode);
    return exitCode;
}

}  // namespace minaris
