#include "runtime/FormsRuntime.h"

#include "runtime/RuntimeError.h"
#include "runtime/drawing/DrawingSurface.h"
#include "runtime/text/BasicText.h"
#include "runtime/text/Names.h"

namespace minaris {

FormsRuntime::FormsRuntime(Platform& platform, Clock& clock, MessageSink& messages, const HandlerDirectory& handlers)
    : Services(clock),
      platform_(platform),
      messages_(messages),
      handlers_(handlers),
      lastMessageCheck_(std::chrono::steady_clock::now())
{
}

FormsRuntime::~FormsRuntime()
{
    // Controls made and never shown (a description refused half way) may
    // still have messages of the platform's waiting for them.
    platform_.eventLoop().deliverQueued();
    forms_.clear();
}

void FormsRuntime::endIfClosed() const
{
    if (closed_)
        throw ProgramEnd{0};
}

void FormsRuntime::wait()
{
    for (;;) {
        endIfClosed();
        if (std::optional<QueuedEvent> event = queue_.pop()) {
            event->run();
            // Events that keep coming (a record's timers) may never leave the
            // queue empty; once as many have been handled as the queue holds,
            // whatever was queued before the hook last ran has been handled.
            if (idleHook_ && ++handledSinceIdle_ > EventQueue::capacity + EventQueue::commandCapacity) {
                handledSinceIdle_ = 0;
                idleHook_();
            }
            return;
        }
        if (idleHook_) {
            // Whatever the last step set off is handled before the next one.
            platform_.eventLoop().processPending();
            endIfClosed();
            if (queue_.empty()) {
                handledSinceIdle_ = 0;
                idleHook_();
            }
            continue;
        }
        platform_.eventLoop().waitAndProcess();
    }
}

void FormsRuntime::checkWindowMessages()
{
    // Looking at the clock costs little; processing messages costs more, so it
    // happens only every few milliseconds however fast the caller loops. Three
    // leave room, within 4 ms, for the work between two looks at the clock
    // and for processing the messages themselves.
    const auto now = std::chrono::steady_clock::now();
    if (now - lastMessageCheck_ < std::chrono::milliseconds(3))
        return;
    lastMessageCheck_ = now;
    ++messageChecks_;
    platform_.eventLoop().processPending();
    endIfClosed();
}

Control& FormsRuntime::control(std::string_view name, std::source_location where)
{
    Form* form = mainForm();
    Control* found = form ? form->controls().find(name) : nullptr;
    if (!found)
        raiseRuntimeError(ErrorNumber::ControlNotFound, where);
    return *found;
}

void FormsRuntime::setText(std::string_view name, const Text& text, std::source_location where)
{
    Control& c = control(name, where);
    c.setCaption(text);
    // Written by the program or typed, an edit box reports the change alike,
    // even when the new text equals the old.
    if (c.kind() == ObjectKind::Edit)
        c.raise(EventKind::Change);
}

void FormsRuntime::setText(std::string_view name, const SharedText& text, std::source_location where)
{
    Control& c = control(name, where);
    c.setSharedCaption(text);
    if (c.kind() == ObjectKind::Edit)
        c.raise(EventKind::Change);
}

Text FormsRuntime::text(std::string_view name, std::source_location where) { return control(name, where).caption(); }

void FormsRuntime::line(float x1, float y1, float x2, float y2, std::source_location where)
{
    // Coordinates that no integer can hold are an overflow, as everywhere.
    for (float coordinate : {x1, y1, x2, y2})
        toInteger(coordinate, where);
    // The first line drawn makes the form's kept bitmap; when that cannot be
    // had, the program has run out of memory.
    if (Form* form = mainForm(); form && !form->surface()->drawLine(x1, y1, x2, y2))
        raiseRuntimeError(ErrorNumber::OutOfMemory, where);
}

void FormsRuntime::setTextArea(float firstRow, float rowCount, std::source_location where)
{
    const int first = toInteger(firstRow, where);
    const int count = toInteger(rowCount, where);
    if (Form* form = mainForm())
        form->surface()->setTextArea(first, count);
}

void FormsRuntime::beep()
{
    ++beeps_;
    platform_.sound().beep();
}

void FormsRuntime::message(const Text& text)
{
    Form* form = mainForm();
    messages_.showInformation({form ? platform_.translations().shown(form->caption()) : programCaption(),
                               platform_.translations().shown(text)},
                              form);
}

void FormsRuntime::message(const ComposedText& text)
{
    Form* form = mainForm();
    messages_.showInformation({form ? platform_.translations().shown(form->caption()) : programCaption(),
                               platform_.translations().shown(text)},
                              form);
}

void FormsRuntime::copyText(const Text& text) { platform_.clipboard().setText(text); }

Text FormsRuntime::clipboardText() { return platform_.clipboard().text(); }

namespace {

// A command of the main window's menu, its text as the player reads it; -1
// while there is no main window.
template <class CommandText>
int addShownCommand(Form* form, const Translations& translations, const CommandText& text,
                    const std::vector<Text>& keys, std::function<void()> handler)
{
    if (!form)
        return -1;
    return form->window().addCommand(translations.shown(text), keys, std::move(handler));
}

}  // namespace

int FormsRuntime::addMenuCommand(const TranslatableText& text, const std::vector<Text>& keys,
                                 std::function<void()> handler)
{
    return addShownCommand(mainForm(), platform_.translations(), text, keys, std::move(handler));
}

int FormsRuntime::addMenuCommand(const ComposedText& text, const std::vector<Text>& keys, std::function<void()> handler)
{
    return addShownCommand(mainForm(), platform_.translations(), text, keys, std::move(handler));
}

int FormsRuntime::addMenuCommand(const Text& text, const std::vector<Text>& keys, std::function<void()> handler)
{
    return addShownCommand(mainForm(), platform_.translations(), text, keys, std::move(handler));
}

void FormsRuntime::addMenuSeparator()
{
    if (Form* form = mainForm())
        form->window().addCommandSeparator();
}

void FormsRuntime::enableMenuCommand(int command, bool enabled)
{
    if (Form* form = mainForm())
        form->window().enableCommand(command, enabled);
}

void FormsRuntime::announce(const Text& text)
{
    if (Form* form = mainForm())
        form->announce(text);
}

void FormsRuntime::announce(const ComposedText& text)
{
    if (Form* form = mainForm())
        form->announceShown(platform_.translations().shown(text));
}

Form& FormsRuntime::createForm(std::uint16_t flags)
{
    forms_.push_back(std::make_unique<Form>(*this, flags));
    return *forms_.back();
}

bool FormsRuntime::allSurfacesCanBeKept() const
{
    for (const auto& form : forms_) {
        if (form->surface()->keptBitmapTooLarge())
            return false;
        for (const auto& control : form->controls()) {
            if (control->surface() && control->surface()->keptBitmapTooLarge())
                return false;
        }
    }
    return true;
}

void FormsRuntime::raise(FormObject& object, EventKind kind)
{
    HandlerEntry handler = nullptr;
    Text exportName;
    if (const BoundHandler* bound = object.form().events().handler(object.id(), kind)) {
        handler = bound->entry;
        exportName = bound->exportName;
    }
    if (!handler) {
        exportName = exportNameOf(upperCaseName(object.name()) + Text(eventSuffix(kind)));
        handler = handlers_.find(exportName);
    }
    if (handler)
        queue_.push({handler, std::move(exportName), {}});
}

}  // namespace minaris
