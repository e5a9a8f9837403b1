#pragma once
// A platform without a system behind it, for the runtime core's own tests: it
// makes no windows, and its event loop runs what the test gives it in place of
// the system's messages, counting how it was asked.
#include <functional>
#include <stdexcept>
#include <vector>

#include "runtime/platform/Platform.h"

namespace minaris::test {

class FakePlatform final : public Platform, EventLoop, Clipboard, Sound, Translations {
public:
    // What a round of waiting or processing delivers: its number from 1 on.
    std::function<void(int round)> onMessages;

    int waits = 0;
    int pendingRounds = 0;
    int beeps = 0;
    std::vector<Text> copied;

    std::unique_ptr<WindowPeer> makeWindow(Form&, const WindowStyle&) override
    {
        throw std::logic_error("the fake platform makes no windows");
    }
    EventLoop& eventLoop() override { return *this; }
    Clipboard& clipboard() override { return *this; }
    Sound& sound() override { return *this; }
    const Translations& translations() const override { return *this; }

private:
    void processPending() override { deliver(++pendingRounds + waits); }
    void waitAndProcess() override { deliver(++waits + pendingRounds); }
    void deliverQueued() override { }
    void setText(const Text& text) override { copied.push_back(text); }
    void beep() override { ++beeps; }
    // Every text is shown as it is written.
    std::string shown(const Text& text) const override { return text; }
    std::string shown(const ComposedText& text) const override { return japaneseText(text); }
    std::string shown(const TranslatableText& text) const override { return text.source; }
    bool useLanguage(std::string_view code) override { return code == "ja"; }

    void deliver(int round)
    {
        if (onMessages)
            onMessages(round);
    }
};

}  // namespace minaris::test
