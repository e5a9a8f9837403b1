#pragma once
// The forms runtime: the services that the game's code calls, the event queue
// that the main program's wait empties, and the forms built from descriptions.
// What it needs of the system (the event loop, the clipboard, the beep) it
// asks of the platform it is given.
//
// This folder is the runtime's core: forms and their windows, the system menu,
// the event queue and the handler directory, the clock and the random
// generator, resources, run-time errors and message boxes. It uses its rooms:
// controls/ (the control kinds), drawing/ (surfaces, fonts, colours,
// pictures), text/ (code page 932 and the text services) and platform/ (the
// interfaces that a platform answers); qt/ is the platform on Qt, with the
// program's start and end. Nothing in runtime/ includes from forms/, game/ or
// tools/.
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/Clock.h"
#include "runtime/EventQueue.h"
#include "runtime/FormObjects.h"
#include "runtime/HandlerDirectory.h"
#include "runtime/MessageSink.h"
#include "runtime/Services.h"
#include "runtime/platform/Platform.h"

namespace minaris {

class FormsRuntime final : public Services {
public:
    FormsRuntime(Platform& platform, Clock& clock, MessageSink& messages, const HandlerDirectory& handlers);
    ~FormsRuntime() override;

    void wait() override;
    void setText(std::string_view control, const Text& text,
                 std::source_location where = std::source_location::current()) override;
    void setText(std::string_view control, const SharedText& text,
                 std::source_location where = std::source_location::current()) override;
    Text text(std::string_view control, std::source_location where = std::source_location::current()) override;
    void line(float x1, float y1, float x2, float y2,
              std::source_location where = std::source_location::current()) override;
    void setTextArea(float firstRow, float rowCount,
                     std::source_location where = std::source_location::current()) override;
    void beep() override;
    void message(const Text& text) override;
    // Translated as it was composed.
    void message(const ComposedText& text) override;
    void copyText(const Text& text) override;
    Text clipboardText() override;
    int addMenuCommand(const TranslatableText& text, const std::vector<Text>& keys,
                       std::function<void()> handler) override;
    int addMenuCommand(const ComposedText& text, const std::vector<Text>& keys, std::function<void()> handler) override;
    int addMenuCommand(const Text& text, const std::vector<Text>& keys, std::function<void()> handler) override;
    void addMenuSeparator() override;
    void enableMenuCommand(int command, bool enabled) override;
    void announce(const Text& text) override;
    void announce(const ComposedText& text) override;

    // Forms. The first one created is the main window.
    Form& createForm(std::uint16_t flags);
    Form* mainForm() { return forms_.empty() ? nullptr : forms_.front().get(); }
    // False when the drawings of some form or picture box would need a bitmap
    // larger than the runtime allows one surface. The bitmaps themselves are
    // made by the first drawing on each, within their bound together.
    bool allSurfacesCanBeKept() const;

    const HandlerDirectory& handlers() const { return handlers_; }
    MessageSink& messages() { return messages_; }
    Platform& platform() { return platform_; }

    // Raising an event: the object's event table first, then the usual name.
    void raise(FormObject& object, EventKind kind);
    EventQueue& queue() { return queue_; }

    // The main window was closed: the program ends at the next wait or check.
    void noteMainWindowClosed() { closed_ = true; }
    bool mainWindowClosed() const { return closed_; }

    // Called by the wait whenever it finds the queue empty and every pending
    // window message processed; the script driver runs its next step here.
    // When events keep coming so that the queue never empties, it is called
    // instead right after the wait has run a handler, once the waits have run
    // as many handlers as the queue holds since the last call: everything
    // queued before that call has been handled by then.
    void setIdleHook(std::function<void()> hook) { idleHook_ = std::move(hook); }

    int beepCount() const { return beeps_; }
    // How often window messages were processed outside the wait.
    int messageChecks() const { return messageChecks_; }

protected:
    void checkWindowMessages() override;

private:
    Control& control(std::string_view name, std::source_location where);
    void endIfClosed() const;

    Platform& platform_;
    MessageSink& messages_;
    const HandlerDirectory& handlers_;
    std::vector<std::unique_ptr<Form>> forms_;
    EventQueue queue_;
    std::function<void()> idleHook_;
    std::size_t handledSinceIdle_ = 0;
    std::chrono::steady_clock::time_point lastMessageCheck_;
    bool closed_ = false;
    int beeps_ = 0;
    int messageChecks_ = 0;
};

}  // namespace minaris
