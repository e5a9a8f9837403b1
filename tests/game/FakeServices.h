#pragma once
// A runtime of the tests' own for the game's logic: control texts in a table,
// events queued by the test and run one per wait, lines and beeps recorded.
// When nothing is queued the wait ends the program, as closing the window does.
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "runtime/Clock.h"
#include "runtime/RuntimeError.h"
#include "runtime/Services.h"
#include "runtime/text/Names.h"

namespace minaris::test {

class FakeServices final : public Services {
public:
    FakeServices() : Services(clock)
    {
        for (const char* name : {"TEXT1",   "TEXT2",   "BUTTON1", "BUTTON2", "BUTTON3", "BUTTON4", "BUTTON5", "BUTTON6",
                                 "BUTTON7", "EDIT1",   "TEXT11",  "TEXT12",  "TEXT13",  "TEXT14",  "TEXT15",  "TEXT16",
                                 "TEXT17",  "BUTTON8", "TEXT18",  "TEXT3",   "TEXT4",   "TEXT5"})
            texts[name] = "";
    }

    void wait() override
    {
        if (queued.empty())
            throw ProgramEnd{0};
        auto handler = queued.front();
        queued.pop_front();
        handler();
        ++waits;
    }

    using Services::setText;
    void setText(std::string_view control, const Text& text, std::source_location where) override
    {
        Text& slot = find(control, where);
        slot = text;
        if (namesMatch(control, "EDIT1") && onEditChange)
            queued.push_back(onEditChange);
    }

    Text text(std::string_view control, std::source_location where) override { return find(control, where); }

    void line(float x1, float y1, float x2, float y2, std::source_location) override
    {
        lines.push_back({x1, y1, x2, y2});
    }

    void setTextArea(float firstRow, float rowCount, std::source_location) override { textArea = {firstRow, rowCount}; }

    void beep() override { ++beeps; }

    void message(const Text& text) override { messages.push_back(text); }
    // A composed text is kept as it was made, and as its Japanese.
    void message(const ComposedText& text) override
    {
        composedMessages.push_back(text);
        Services::message(text);
    }
    void copyText(const Text& text) override { clipboard = text; }
    Text clipboardText() override { return clipboard; }

    // A marked or composed command is kept as its Japanese.
    int addMenuCommand(const TranslatableText& text, const std::vector<Text>& keys,
                       std::function<void()> handler) override
    {
        ComposedText composed;
        composed.pattern = text;
        return addMenuCommand(composed, keys, std::move(handler));
    }
    int addMenuCommand(const ComposedText& text, const std::vector<Text>& keys, std::function<void()> handler) override
    {
        return addMenuCommand(japaneseText(text), keys, std::move(handler));
    }
    int addMenuCommand(const Text& text, const std::vector<Text>& keys, std::function<void()> handler) override
    {
        menu.push_back({text, keys, std::move(handler), true});
        return int(menu.size() - 1);
    }
    void addMenuSeparator() override { menu.push_back({"-", {}, {}, true}); }
    // As the real runtime, a number that no command has changes nothing.
    void enableMenuCommand(int command, bool enabled) override
    {
        if (command >= 0 && std::size_t(command) < menu.size())
            menu[std::size_t(command)].enabled = enabled;
    }

    void announce(const Text& text) override { announcements.push_back(text); }
    void announce(const ComposedText& text) override
    {
        composedAnnouncements.push_back(text);
        Services::announce(text);
    }

    // Removes a control, so that addressing it is an error.
    void forget(const std::string& name) { texts.erase(name); }

    struct MenuCommand {
        Text text;  // "-" for a separator
        std::vector<Text> keys;
        std::function<void()> handler;
        bool enabled;
    };

    std::map<std::string, Text> texts;
    std::vector<Text> messages;
    std::vector<ComposedText> composedMessages;
    Text clipboard;
    std::vector<Text> announcements;
    std::vector<ComposedText> composedAnnouncements;
    std::vector<MenuCommand> menu;
    std::deque<std::function<void()>> queued;
    std::function<void()> onEditChange;
    std::vector<std::array<float, 4>> lines;
    std::pair<float, float> textArea{0, 0};
    Clock clock{"12:34:56"};
    int beeps = 0;
    int waits = 0;

private:
    Text& find(std::string_view control, std::source_location where)
    {
        for (auto& [name, value] : texts) {
            if (namesMatch(name, control))
                return value;
        }
        raiseRuntimeError(ErrorNumber::ControlNotFound, where);
    }
};

}  // namespace minaris::test
