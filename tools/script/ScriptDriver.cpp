/*
 * Runs a script's steps one per call against a ScriptTarget and prints what they ask for as lines
 * of JSON. next_ is the place in the script, shared by applyLeadingClockSteps and runNextStep, so
 * a clock step applied ahead is not run again. A step that cannot be done goes through fail, which
 * reports its line and throws ProgramEnd. dump notes in dumpedMessages_ how many messages it has
 * written, and reportUndumpedMessages prints only when that number no longer fits.
 */
#include "tools/script/ScriptDriver.h"

#include <optional>

#include "runtime/FormObjects.h"
#include "runtime/Services.h"
#include "runtime/platform/Platform.h"
#include "runtime/text/Cp932.h"
#include "tools/script/JsonStream.h"

namespace minaris::script {

namespace {

// The longest caption that the dump looks up in the translations: the
// catalogues hold short texts, and a caption of millions of digits is
// written as it is, a stretch at a time.
constexpr std::size_t longestLookedUp = 4096;

JsonArray messagesAsJson(const std::vector<Message>& messages)
{
    JsonArray array;
    for (const Message& m : messages)
        array.push_back(JsonObject{{"caption", m.caption}, {"text", m.text}});
    return array;
}

// A command becomes its translated text, a separator "-", and a submenu an object whose items are
// made by the same function, to whatever depth the menu has.
JsonArray menuAsJson(const std::vector<SystemMenuItem>& items, const Translations& translations)
{
    JsonArray array;
    for (const SystemMenuItem& item : items) {
        switch (item.kind) {
        case SystemMenuItem::Kind::Command: array.push_back(translations.shown(item.text)); break;
        case SystemMenuItem::Kind::Separator: array.push_back("-"); break;
        // The order of the names here does not matter: JsonObject sorts them, so "items" is
        // written before "text".
        case SystemMenuItem::Kind::Submenu:
            array.push_back(
                JsonObject{{"text", translations.shown(item.text)}, {"items", menuAsJson(item.items, translations)}});
            break;
        }
    }
    return array;
}

JsonArray commandsAsJson(const std::vector<GameMenuItem>& items)
{
    JsonArray array;
    for (const GameMenuItem& item : items) {
        if (item.separator) {
            array.push_back("-");
            continue;
        }
        JsonObject command{{"text", item.text}, {"enabled", item.enabled}};
        // A command without keys has no "keys" member at all, rather than an empty array.
        if (!item.keys.empty())
            command.insert("keys", JsonArray(item.keys.begin(), item.keys.end()));
        array.push_back(command);
    }
    return array;
}

JsonObject clipboardAsJson(const ClipboardState& clipboard)
{
    // Stays null when the clipboard has no text, which keeps that apart from an empty text,
    // written as "".
    JsonValue text;
    if (clipboard.text)
        text = *clipboard.text;
    return {{"text", text}, {"formats", JsonArray(clipboard.formats.begin(), clipboard.formats.end())}};
}

}  // namespace

ScriptDriver::ScriptDriver(std::vector<Step> steps, Clock& clock, RecordedMessages& messages, OutputSink output,
                           std::function<void(std::string_view)> failures)
    : steps_(std::move(steps)),
      clock_(clock),
      messages_(messages),
      output_(std::move(output)),
      failures_(std::move(failures))
{
}

// Stops at the first step of another kind; clock steps after that one take effect in their turn,
// through run.
void ScriptDriver::applyLeadingClockSteps()
{
    while (next_ < steps_.size() && steps_[next_].kind == StepKind::Clock)
        clock_.fix(cp932FromUtf8(steps_[next_++].argument));
}

void ScriptDriver::runNextStep(FormsRuntime& runtime, ScriptTarget& target)
{
    // With the script used up, a call closes the main window if there still is one, and otherwise
    // does nothing.
    if (next_ >= steps_.size()) {
        if (Form* form = runtime.mainForm())
            target.close(*form);
        return;
    }
    // next_ moves on before the step runs, so a step that throws is not taken a second time by a
    // later call.
    run(steps_[next_++], runtime, target);
}

// Does not return. controlFor and windowFor rely on that before they dereference their pointer,
// and so do the cases in run that have no break after it.
void ScriptDriver::fail(const Step& step, const std::string& problem)
{
    failures_("line " + std::to_string(step.lineNumber) + ": " + problem);
    throw ProgramEnd{2};
}

Control& ScriptDriver::controlFor(const Step& step, const std::string& name, FormsRuntime& runtime)
{
    // The script's names are UTF-8 and the form's are code page 932, so the name is converted for
    // the search, while the message keeps the script's spelling. Without a main window the control
    // counts as not found.
    Control* control = runtime.mainForm() ? runtime.mainForm()->controls().find(cp932FromUtf8(name)) : nullptr;
    if (!control)
        fail(step, "no control named " + name);
    return *control;
}

Form& ScriptDriver::windowFor(const Step& step, FormsRuntime& runtime)
{
    Form* form = runtime.mainForm();
    if (!form)
        fail(step, "no window to act on");
    return *form;
}

void ScriptDriver::printLine(const JsonValue& line)
{
    // The newline is added first so that the line reaches the sink in a single call.
    std::string text = toJson(line);
    text += '\n';
    output_(text);
}

// The steps that act on a control read names[0] unchecked, so a step of such a kind must come with
// at least one name.
void ScriptDriver::run(const Step& step, FormsRuntime& runtime, ScriptTarget& target)
{
    switch (step.kind) {
    case StepKind::Clock: clock_.fix(cp932FromUtf8(step.argument)); break;
    case StepKind::Press:
    case StepKind::Click: target.click(controlFor(step, step.names[0], runtime)); break;
    // Each control is looked up just before its own click, so an unknown name fails the step only
    // after the clicks before it have been made.
    case StepKind::Burst:
        for (const std::string& name : step.names)
            target.click(controlFor(step, name, runtime));
        break;
    case StepKind::DoubleClick: target.doubleClick(controlFor(step, step.names[0], runtime)); break;
    case StepKind::Type: target.type(controlFor(step, step.names[0], runtime), step.argument); break;
    case StepKind::Paste: target.paste(controlFor(step, step.names[0], runtime), step.argument); break;
    case StepKind::Clear: target.clear(controlFor(step, step.names[0], runtime)); break;
    case StepKind::Dump: dump(runtime); break;
    case StepKind::Shot:
        if (!target.shot(windowFor(step, runtime), step.argument))
            fail(step, "cannot write " + step.argument);
        break;
    case StepKind::Close: target.close(windowFor(step, runtime)); break;
    case StepKind::Menu:
        printLine(JsonObject{
            {"menu", menuAsJson(target.systemMenu(windowFor(step, runtime)), runtime.platform().translations())}});
        break;
    case StepKind::Choose:
        // Unknown and Disabled end in fail, which throws, so neither runs on into the next case.
        switch (target.chooseSystemCommand(windowFor(step, runtime), step.argument)) {
        case MenuChoice::Done: break;
        case MenuChoice::Unknown: fail(step, "no menu command " + step.argument);
        case MenuChoice::Disabled: fail(step, "menu command " + step.argument + " is disabled");
        }
        break;
    case StepKind::Commands:
        printLine(JsonObject{{"commands", commandsAsJson(target.gameMenu(windowFor(step, runtime)))}});
        break;
    case StepKind::Command:
        switch (target.chooseGameCommand(windowFor(step, runtime), step.argument)) {
        case MenuChoice::Done: break;
        case MenuChoice::Unknown: fail(step, "no game menu command " + step.argument);
        case MenuChoice::Disabled: fail(step, "game menu command " + step.argument + " is disabled");
        }
        break;
    case StepKind::Clipboard: printLine(clipboardAsJson(target.clipboard())); break;
    case StepKind::Screen: printLine(JsonObject{{"screen", target.screen(windowFor(step, runtime))}}); break;
    case StepKind::Resize: target.resize(windowFor(step, runtime), step.width, step.height); break;
    case StepKind::Hide: target.hide(windowFor(step, runtime)); break;
    case StepKind::Key: target.pressKeys(windowFor(step, runtime), step.keys); break;
    case StepKind::Show: target.show(windowFor(step, runtime)); break;
    }
}

void ScriptDriver::dump(FormsRuntime& runtime)
{
    // The line that a JSON object {"beeps", "controls", "messages"} gives,
    // written a piece at a time: a caption can be millions of bytes long.
    // An object keeps its keys in its own order and the last value of a name
    // given twice; an object of each name's control number keeps both.
    JsonObject controlOfName;
    // captions and translated run side by side, and controlOfName holds an index into both. Of two
    // controls with one name the later index wins; the earlier caption stays in its place unused,
    // so the other indexes still fit.
    std::vector<SharedText> captions;
    // As the player sees them: an edit box shows what was typed, every other
    // control its caption in the language in use.
    std::vector<bool> translated;
    if (Form* form = runtime.mainForm()) {
        for (const auto& control : form->controls()) {
            // The index is the size before the push below, 0 for the first control, so this line
            // has to come before it.
            controlOfName.insert(utf8FromCp932(control->name()), std::int64_t(captions.size()));
            captions.push_back(control->sharedCaption());
            translated.push_back(control->kind() != ObjectKind::Edit);
        }
    }
    const Translations& translations = runtime.platform().translations();
    // This text is put together by hand, so its three names must be kept in the sorted order that
    // JsonObject would give them.
    std::string piece = "{\"beeps\":" + std::to_string(runtime.beepCount()) + ",\"controls\":{";
    bool first = true;
    for (const auto& [name, index] : controlOfName.members()) {
        if (!first)
            piece += ',';
        first = false;
        appendJsonString(piece, name);
        piece += ':';
        const std::size_t at = std::size_t(std::get<std::int64_t>(index.variant()));
        const SharedText& caption = captions[at];
        // The size is tested before text() is called, so a long caption is not asked for whole
        // here. What an edit box holds takes the other branch at any length.
        if (translated[at] && caption.size() <= longestLookedUp) {
            appendJsonString(piece, translations.shown(caption.text()));
        } else {
            // A caption made on demand (the game's answer) is written as it
            // is made, never whole.
            output_(piece);
            // What has been gathered must go out before the caption is streamed, or the line would
            // be out of order; clearing it keeps it from being written twice.
            piece.clear();
            writeJsonText(caption, output_);
        }
    }
    piece += "},\"messages\":";
    appendJson(piece, messagesAsJson(messages_.messages()));
    piece += "}\n";
    output_(piece);
    // Marks these messages as reported, so that reportUndumpedMessages stays silent unless the
    // count changes afterwards.
    dumpedMessages_ = messages_.messages().size();
}

void ScriptDriver::reportUndumpedMessages()
{
    // Only the counts are compared. When they differ the whole list is printed, with the messages
    // that an earlier dump has already shown: after a dump of two, a third message gives a line of
    // all three.
    if (messages_.messages().size() == dumpedMessages_)
        return;
    printLine(JsonObject{{"messages", messagesAsJson(messages_.messages())}});
    // A second call without new messages then prints nothing.
    dumpedMessages_ = messages_.messages().size();
}

}  // namespace minaris::script
