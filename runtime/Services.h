#pragma once
// What the game's code asks of the forms runtime. The game sees only this
// interface, so tests can give a game a runtime of their own.
#include <functional>
#include <source_location>
#include <string_view>
#include <vector>

#include "runtime/Clock.h"
#include "runtime/RandomGenerator.h"
#include "runtime/text/ComposedText.h"
#include "runtime/text/SharedText.h"
#include "runtime/text/Text.h"
#include "runtime/text/TranslatableText.h"

namespace minaris {

class Services {
public:
    explicit Services(Clock& clock) : clock_(&clock) { }
    virtual ~Services() = default;

    // Runs the handler of the oldest queued event and returns; with an empty
    // queue, processes window messages until an event is queued.
    virtual void wait() = 0;

    // Text (caption or contents) of a control by name, case ignored. Setting an
    // edit box's text raises its change event as typing does.
    virtual void setText(std::string_view control, const Text& text,
                         std::source_location where = std::source_location::current()) = 0;
    // The same for a shared text: a control that keeps its text, as a label
    // does, keeps these bytes instead of a copy of them.
    virtual void setText(std::string_view control, const SharedText& text,
                         std::source_location where = std::source_location::current())
    {
        setText(control, text.text(), where);
    }
    virtual Text text(std::string_view control, std::source_location where = std::source_location::current()) = 0;

    // A straight segment in the main form's drawing coordinates and colour, end
    // points included; kept across repaints.
    virtual void line(float x1, float y1, float x2, float y2,
                      std::source_location where = std::source_location::current()) = 0;

    // First row and row count of the text area; the text cursor goes to column 0
    // of the first row. Draws nothing.
    virtual void setTextArea(float firstRow, float rowCount,
                             std::source_location where = std::source_location::current()) = 0;

    virtual void beep() = 0;

    // A message box over the main window, captioned as the window is; returns
    // when it has been dismissed.
    virtual void message(const Text& text) = 0;
    // The same for a composed text, which a runtime may translate as it is
    // made; the program's own language shows its Japanese.
    virtual void message(const ComposedText& text) { message(japaneseText(text)); }

    // Puts a text on the clipboard, as plain text.
    virtual void copyText(const Text& text) = 0;
    // The plain text on the clipboard; empty when it holds none.
    virtual Text clipboardText() { return {}; }

    // The main window's own menu of the program's commands, apart from its
    // system menu; the items in the order added. A command's keys are its
    // shortcuts in Qt's portable key text ("Ctrl+Z"), the first shown beside
    // it. Choosing a command, from the menu or by one of its keys, queues its
    // handler as a control's event is queued, and a wait runs it. Returns the
    // number by which enableMenuCommand knows the command. A command's text is
    // a marked one, translated by its context and source, a composed one,
    // translated as it was made, or plain bytes (code page 932), looked up as
    // a control's text is.
    virtual int addMenuCommand(const TranslatableText& text, const std::vector<Text>& keys,
                               std::function<void()> handler) = 0;
    virtual int addMenuCommand(const ComposedText& text, const std::vector<Text>& keys,
                               std::function<void()> handler) = 0;
    virtual int addMenuCommand(const Text& text, const std::vector<Text>& keys, std::function<void()> handler) = 0;
    virtual void addMenuSeparator() = 0;
    // A disabled command is greyed, and the menu cannot choose it; its keys
    // still queue it, since the program's state when it runs is what counts.
    virtual void enableMenuCommand(int command, bool enabled) = 0;

    // Tells a screen reader, when one is listening, what the program just
    // did, to be spoken at once; shows nothing and changes nothing else.
    virtual void announce(const Text& text) = 0;
    virtual void announce(const ComposedText& text) { announce(japaneseText(text)); }

    // Local time of day as "HH:MM:SS". Not virtual: the generation asks for it
    // on every pass, and one indirect call to the clock is enough.
    const Text& timeOfDay() { return clock_->timeOfDay(); }
    // The clock itself, for a loop that reads it on every pass.
    Clock& clock() { return *clock_; }

    RandomGenerator& random() { return random_; }

    // Called by the game's long loops. Between window-message checks it costs one
    // decrement, so it may be called on every pass.
    void keepResponsive() { keepResponsive(1); }

    // As that many calls of keepResponsive() at once, for a loop that counts
    // its passes itself and reports them together: it must report before it
    // has made more than callsUntilCheck() of them, so that the check comes
    // after as many passes as one call a pass would bring it.
    int callsUntilCheck() const { return untilNextCheck_; }
    // After a step of work as long as the calls between two checks: looks at
    // the window's messages if it is time to.
    void keepResponsiveNow() { keepResponsive(untilNextCheck_); }
    void keepResponsive(int calls)
    {
        untilNextCheck_ -= calls;
        if (untilNextCheck_ <= 0) {
            untilNextCheck_ = checkInterval;
            checkWindowMessages();
        }
    }

protected:
    // Processes pending window messages when it is time to; may end the program
    // (the window was closed) by throwing ProgramEnd.
    virtual void checkWindowMessages() { }

    // Calls of keepResponsive between two looks at the clock: small enough that
    // even slow passes reach the clock well within a few milliseconds.
    static constexpr int checkInterval = 1024;

private:
    Clock* clock_;
    RandomGenerator random_;
    int untilNextCheck_ = checkInterval;
};

// Thrown to end the program: the main window was closed (code 0).
struct ProgramEnd {
    int exitCode;
};

}  // namespace minaris
