#include "runtime/web/WebPlatform.h"

#include <emscripten.h>

#include <string>
#include <unordered_map>

#include "runtime/web/Page.h"
#include "runtime/web/PageTime.h"
#include "runtime/web/WebControls.h"
#include "runtime/web/WebDrawing.h"
#include "runtime/web/WebWindow.h"
#include "runtime/text/Cp932.h"

// The exported handler of that name, in the function table; 0 when the module
// exports none. The instance's own export is put into the table, not a
// JavaScript wrapper of it, so that a handler that waits (a message box) can
// still put its stack aside.
// clang-format off
EM_JS(int, minaris_exported_handler, (const char* name), {
    var exports = Module.rawExports || {};
    var entry = exports[UTF8ToString(name)];
    if (typeof entry !== 'function') return 0;
    return addFunction(entry, 'v');
});
// clang-format on

namespace minaris {

namespace {

void dispatch(const page::Event& event)
{
    switch (event.kind) {
    case page::EventKind::Peer:
        if (WebControlPeer* peer = webControlPeer(event.target))
            peer->report(PeerEvent(event.value));
        break;
    case page::EventKind::Form:
        if (WebWindow* window = shownWindow())
            window->formDoing(page::FormDoing(event.value));
        break;
    case page::EventKind::Key:
        if (WebWindow* window = shownWindow())
            window->keyPressed(event.target);
        break;
    case page::EventKind::Menu:
        if (WebWindow* window = shownWindow())
            window->menuChosen(event.target, event.value);
        break;
    case page::EventKind::Ratio: paintMarkedSurfaces(true); break;
    case page::EventKind::None: break;
    }
}

void handleQueued()
{
    page::readClock();
    for (page::Event event = page::takeEvent(); event.kind != page::EventKind::None; event = page::takeEvent())
        dispatch(event);
    paintMarkedSurfaces();
}

class WebEventLoop final : public EventLoop {
public:
    void processPending() override
    {
        paintMarkedSurfaces();
        page::yieldTurn();
        handleQueued();
    }
    void waitAndProcess() override
    {
        paintMarkedSurfaces();
        if (!firstPaintTold_) {
            firstPaintTold_ = true;
            page::painted();
        }
        page::waitForEvent();
        handleQueued();
    }
    void deliverQueued() override { }

private:
    bool firstPaintTold_ = false;
};

class WebClipboard final : public Clipboard {
public:
    void setText(const Text& text) override { page::copyText(utf8FromCp932(text)); }
};

class WebSound final : public Sound {
public:
    void beep() override { page::beep(); }
};

class WebPlatform final : public Platform {
public:
    std::unique_ptr<WindowPeer> makeWindow(Form& form, const WindowStyle& style) override
    {
        return std::make_unique<WebWindow>(form, style);
    }
    std::unique_ptr<ControlPeer> makeControl(const ControlStyle& style, ControlListener& listener, WindowPeer&,
                                             ControlPeer* frame) override
    {
        return makeWebControlPeer(style, listener, frame);
    }
    EventLoop& eventLoop() override { return eventLoop_; }
    Clipboard& clipboard() override { return clipboard_; }
    Sound& sound() override { return sound_; }
    const Translations& translations() const override { return webTranslations(); }

private:
    WebEventLoop eventLoop_;
    WebClipboard clipboard_;
    WebSound sound_;
};

}  // namespace

Platform& webPlatform()
{
    static WebPlatform platform;
    return platform;
}

HandlerEntry ExportedHandlers::find(std::string_view exportName) const
{
    // Remembered, since the same usual names are asked for on every mouse
    // move and button press.
    static std::unordered_map<std::string, HandlerEntry> found;
    std::string key(exportName);
    auto it = found.find(key);
    if (it != found.end())
        return it->second;
    const int index = minaris_exported_handler(key.c_str());
    const HandlerEntry entry = index ? reinterpret_cast<HandlerEntry>(static_cast<std::uintptr_t>(index)) : nullptr;
    found.emplace(std::move(key), entry);
    return entry;
}

// The box may stand for minutes: the time is read again once it is gone.
void DialogMessages::showError(const Message& message, Form*)
{
    page::showMessage(message.caption, message.text, true);
    page::readClock();
}

void DialogMessages::showInformation(const Message& message, Form*)
{
    page::showMessage(message.caption, message.text, false);
    page::readClock();
}

}  // namespace minaris
