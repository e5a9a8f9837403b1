/*
 * Carries a form's window operations to the page, and the page's input back to the form. What
 * crosses is plain data: the page holds a number for a key or a menu item, and keys_ or commands_
 * holds the action behind it. Menus go out as JSON under a menu number (0 the system's, 1 the
 * program's commands) and come back through menuChosen with that number and the item's. A chosen
 * command is pushed on the runtime's queue, while system commands act at once. Sizes are kept in
 * size_, which the drawing surface reads when it needs them.
 */
#include "runtime/web/WebWindow.h"

#include <algorithm>
#include <cctype>

#include "runtime/FormObjects.h"
#include "runtime/FormsRuntime.h"
#include "runtime/drawing/DrawingSurface.h"
#include "runtime/text/Cp932.h"
#include "runtime/web/WebControls.h"
#include "runtime/web/WebDrawing.h"
#include "runtime/web/PageChord.h"
#include "runtime/web/WebPlatform.h"

namespace minaris {

namespace {

// The constructor fills this slot only while it is empty, and the destructor empties it only for
// the window that holds it. A second window made meanwhile does not move up when the first goes.
WebWindow*& shown()
{
    static WebWindow* window = nullptr;
    return window;
}

int nextKeyHandle()
{
    // One count serves every window and is not wound back, so a press still queued for a removed
    // handle finds nothing rather than another key's action.
    static int next = 1;
    return next++;
}

std::string jsonString(const std::string& text)
{
    std::string json = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': json += "\\\""; break;
        case '\\': json += "\\\\"; break;
        case '\n': json += "\\n"; break;
        case '\t': json += "\\t"; break;
        case '\r': json += "\\r"; break;
        default:
            // Without the cast, a platform with signed char would take every UTF-8 byte from 0x80
            // up as negative, and turn Japanese text into spaces.
            if (static_cast<unsigned char>(c) < 0x20) {
                json += ' ';
            } else {
                json += c;
            }
        }
    }
    return json + "\"";
}

// The system menu's commands numbered as the page hands them back.
void addSystemItems(std::string& json, const std::vector<SystemMenuItem>& items)
{
    const Translations& translations = webPlatform().translations();
    json += '[';
    bool first = true;
    for (const SystemMenuItem& item : items) {
        if (!first)
            json += ',';
        first = false;
        switch (item.kind) {
        case SystemMenuItem::Kind::Separator: json += "{\"separator\":true}"; break;
        case SystemMenuItem::Kind::Submenu:
            json += "{\"text\":" + jsonString(translations.shown(item.text)) +
                ",\"enabled\":" + (item.enabled ? "true" : "false") + ",\"items\":";
            // A submenu nests its own array in the same form. It carries no number, so only
            // commands can be handed back.
            addSystemItems(json, item.items);
            json += '}';
            break;
        case SystemMenuItem::Kind::Command:
            json += "{\"text\":" + jsonString(translations.shown(item.text)) +
                ",\"enabled\":" + (item.enabled ? "true" : "false") +
                ",\"number\":" + std::to_string(int(item.command)) + '}';
            break;
        }
    }
    json += ']';
}

// A command's first key as a menu shows it.
std::string shownKey(const Text& key) { return utf8FromCp932(key); }

// The visit returns an item rather than a yes or no, so that it can descend into a submenu and
// hand back what it found there. The result points into the given items, which must outlive its
// use.
template <class Item, class Visit>
const Item* findItem(const std::vector<Item>& items, Visit visit)
{
    for (const Item& item : items) {
        if (const Item* found = visit(item))
            return found;
    }
    return nullptr;
}

}  // namespace

WebWindow* shownWindow() { return shown(); }

WebWindow::WebWindow(Form& form, const WindowStyle&) : form_(form), look_(0, systemFixedFontDescription())
{
    page::createWindow();
    look_.showFont();
    if (!shown())
        shown() = this;
    // The keys of the system menu, which the window has from the start.
    addKey("4:SPACE", [this] {
        page::usePointAt(0);
        openSystemMenu(page::menuX(), page::menuY());
    });
    // A chord is the modifiers' number, a colon and the key: here 2 is Shift and 0 none, as 4 is
    // Alt above. These menus open at the focused control, Alt+Space at the form.
    for (const char* chord : {"2:F10", "0:MENU"}) {
        addKey(chord, [this] {
            page::usePointAt(page::focusedControl());
            openSystemMenu(page::menuX(), page::menuY());
        });
    }
}

WebWindow::~WebWindow()
{
    if (shown() == this)
        shown() = nullptr;
}

std::unique_ptr<DrawingSurface> WebWindow::makeSurface()
{
    // The surface asks for the size through the closure, so it follows later resizes, but it must
    // not ask once this window is gone.
    auto surface = std::make_unique<DrawingSurface>(webSurfaceWindow(
        0, [this] { return size_; }, look_.measure()));
    showSurfaceOn(0, surface.get());
    return surface;
}

void WebWindow::setTitle(const Text& title) { page::setTitle(webPlatform().translations().shown(title)); }

void WebWindow::resizeClient(PixelSize size, bool)
{
    // As a desktop limits its windows to the screen's working area.
    size_ = {std::clamp(size.width, 0, 4096), std::clamp(size.height, 0, 4096)};
    // The page gets the clamped size, not the one asked for: 5000 by -3 arrives as 4096 by 0. The
    // surface is shown again only if the form has one by now.
    page::resizeClient(size_.width, size_.height);
    if (form_.surface())
        showSurfaceOn(0, form_.surface());
}

void WebWindow::show(const WindowStart&)
{
    // Each control's element carries its control's name, for whoever reads
    // the page (its tests among them).
    for (const auto& control : form_.controls()) {
        // An id of 0 means that the control has no element, so there is nothing to name.
        if (const int id = elementOf(control->peer()))
            page::setControlName(id, utf8FromCp932(control->name()));
    }
    page::show();
    if (form_.surface())
        showSurfaceOn(0, form_.surface());
}

void WebWindow::setMenuBar(const std::vector<MenuItem>& items, std::function<void(int command)> onCommand,
                           std::function<void()>)
{
    menuBar_ = items;
    onMenuBarCommand_ = std::move(onCommand);
}

// Only an item without items of its own can match a command. With no menu bar nothing is enabled,
// but a command that an existing bar does not list counts as enabled.
bool WebWindow::menuCommandEnabled(int command) const
{
    if (menuBar_.empty())
        return false;
    // A std::function, because the closure calls itself for nested menus and so needs a name with
    // a known type.
    std::function<const MenuItem*(const MenuItem&)> visit = [&](const MenuItem& item) -> const MenuItem* {
        if (item.items.empty())
            return item.command == command && !item.separator ? &item : nullptr;
        return findItem(item.items, visit);
    };
    const MenuItem* found = findItem(menuBar_, visit);
    return !found || !found->disabled;
}

int WebWindow::addKey(const std::string& chord, std::function<void()> action, int focus, int control, bool leftToText)
{
    const int handle = nextKeyHandle();
    keys_[handle] = std::move(action);
    // An empty chord still yields a handle, which callers may keep and remove like another, but
    // the page is told of no key for it.
    if (!chord.empty())
        page::addKey(chord, handle, focus, control, leftToText);
    return handle;
}

int WebWindow::addKeys(const Text& keys, std::function<void()> action)
{
    const int handle = nextKeyHandle();
    keys_[handle] = std::move(action);
    const std::string chord = pageChord(utf8FromCp932(keys));
    if (!chord.empty())
        page::addSequence(chord, handle);
    return handle;
}

void WebWindow::removeKeys(int handle)
{
    // An action may remove its own key while it runs, since keyPressed calls a copy.
    keys_.erase(handle);
    page::removeSequence(handle);
}

// Push buttons, options, check boxes and bitmap buttons are clicked by the key, while edit fields,
// lists and combos are given the focus. Other shapes, keys without a page chord and peers that are
// not the page's get no key.
void WebWindow::clickOnKey(const Text& key, Control& button, Control* focus, KeyFocus where)
{
    const std::string chord = pageChord(utf8FromCp932(key));
    const auto* peer = dynamic_cast<const WebControlPeer*>(&button.peer());
    if (chord.empty() || !peer)
        return;
    const ControlShape shape = peer->style().shape;
    const bool pressed = shape == ControlShape::PushButton || shape == ControlShape::OptionButton ||
        shape == ControlShape::CheckBox || shape == ControlShape::BitmapButton;
    const bool field = shape == ControlShape::EditLine || shape == ControlShape::EditArea ||
        shape == ControlShape::List || shape == ControlShape::DropDownCombo || shape == ControlShape::SimpleCombo;
    if (!pressed && !field)
        return;
    // The closure keeps the element's id and not the control, so the key holds no pointer to it.
    const int id = peer->id();
    // Tells the page how the focus limits the key: 0 for no limit, 1 for KeyFocus::Within, 2 for
    // any other relation to the focus control.
    const int place = !focus ? 0 : where == KeyFocus::Within ? 1 : 2;
    const int focusId = focus ? elementOf(focus->peer()) : 0;
    if (pressed)
        addKey(chord, [id] { page::clickControl(id); }, place, focusId);
    else
        addKey(chord, [id] { page::focusControl(id); }, place, focusId);
}

void WebWindow::firstCommandAdded()
{
    addKey("0:F10", [this] {
        page::usePointAt(page::focusedControl());
        openCommandMenu(page::menuX(), page::menuY());
    });
}

int WebWindow::addCommand(const std::string& shownText, const std::vector<Text>& keys, std::function<void()> handler)
{
    // Asked before the new command is stored, or the answer would always be that one exists.
    // Separators do not count, so F10 is registered once, with the first real command.
    if (std::none_of(commands_.begin(), commands_.end(), [](const Command& c) { return !c.separator; }))
        firstCommandAdded();
    Command command;
    command.text = shownText;
    for (const Text& key : keys)
        command.keys.push_back(shownKey(key));
    command.handler = std::move(handler);
    commands_.push_back(std::move(command));
    // The keys hold an index because push_back may move the commands. It stays right since
    // commands are only ever appended.
    const std::size_t index = commands_.size() - 1;
    // The keys choose the command whether or not it is greyed just now; a
    // text field keeps its own undo and redo.
    for (const Text& key : keys)
        addKey(pageChord(utf8FromCp932(key)), [this, index] { runCommand(index); }, 0, 0, true);
    // The caller's number leaves separators out: after A, a separator and B, B has index 2 but
    // number 1.
    int number = 0;
    for (std::size_t i = 0; i < index; ++i)
        number += commands_[i].separator ? 0 : 1;
    return number;
}

void WebWindow::addCommandSeparator()
{
    Command separator;
    separator.separator = true;
    commands_.push_back(std::move(separator));
}

void WebWindow::enableCommand(int command, bool enabled)
{
    int number = 0;
    for (Command& c : commands_) {
        if (c.separator)
            continue;
        // Counts as addCommand does, so number 1 in A, separator, B reaches B. A number out of
        // range changes nothing.
        if (number++ == command)
            c.enabled = enabled;
    }
}

void WebWindow::runCommand(std::size_t index)
{
    // Queued as a control's event is, and run by a wait.
    const Command& command = commands_[index];
    // Whether the command is enabled is not asked here. menuChosen and chooseCommand ask it first,
    // and the keys pass by it on purpose.
    form_.runtime().queue().push({nullptr, cp932FromUtf8(command.text), command.handler});
}

void WebWindow::announce(const Text& text) { page::announce(webPlatform().translations().shown(text)); }

void WebWindow::announceShown(const std::string& text) { page::announce(text); }

std::vector<SystemMenuItem> WebWindow::systemMenuItemsNow() const
{
    // Built anew on each call, so the menu follows the form's present scale mode and whether it is
    // minimized.
    return systemMenuItems(form_.copyMenu(), form_.scaleMode(), {minimized_, false, false});
}

std::string WebWindow::systemMenuJson() const
{
    std::string json;
    addSystemItems(json, systemMenuItemsNow());
    return json;
}

void WebWindow::closeByPlayer()
{
    // QueryClose is raised before End, and the runtime hears of the closing only after both, and
    // only for the main form.
    form_.raise(EventKind::QueryClose);
    form_.raise(EventKind::End);
    if (&form_ == form_.runtime().mainForm())
        form_.runtime().noteMainWindowClosed();
}

void WebWindow::resizeByPlayer(int width, int height)
{
    size_ = {std::clamp(width, 0, 4096), std::clamp(height, 0, 4096)};
    page::resizeClient(size_.width, size_.height);
    if (form_.surface())
        showSurfaceOn(0, form_.surface());
    // Unlike resizeClient, the player's resize also lays out the frame and raises Resize. Both
    // come after size_ is set, so that they see the new client size.
    form_.frame().layOut();
    form_.raise(EventKind::Resize);
}

void WebWindow::setMinimized(bool minimized)
{
    if (minimized == minimized_)
        return;
    minimized_ = minimized;
    page::setMinimized(minimized);
}

std::string WebWindow::commandMenuJson() const
{
    std::string json = "[";
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        const Command& command = commands_[i];
        if (i)
            json += ',';
        if (command.separator) {
            json += "{\"separator\":true}";
            continue;
        }
        // The number is the index in commands_, separators included, so that menuChosen can use it
        // directly: B in A, separator, B goes out as 2, not as addCommand's 1. Only the first key
        // is shown.
        json += "{\"text\":" + jsonString(command.text) + ",\"enabled\":" + (command.enabled ? "true" : "false") +
            ",\"number\":" + std::to_string(i) +
            (command.keys.empty() ? std::string() : ",\"keys\":" + jsonString(command.keys.front())) + '}';
    }
    return json + "]";
}

void WebWindow::openSystemMenu(double x, double y)
{
    page::openMenu(0, systemMenuJson(), webPlatform().translations().shown(MINARIS_TR("SystemMenu", "システム メニュー")),
                   x, y);
}

void WebWindow::openCommandMenu(double x, double y)
{
    if (commands_.empty())
        return;
    page::openMenu(1, commandMenuJson(), webPlatform().translations().shown(form_.caption()), x, y);
}

void WebWindow::formDoing(page::FormDoing doing)
{
    using page::FormDoing;
    switch (doing) {
    case FormDoing::MouseDown: form_.raise(EventKind::MouseDown); break;
    case FormDoing::MouseUp: form_.raise(EventKind::MouseUp); break;
    case FormDoing::Click: form_.raise(EventKind::Click); break;
    case FormDoing::DblClick: form_.raise(EventKind::DblClick); break;
    case FormDoing::MouseMove: form_.raise(EventKind::MouseMove); break;
    case FormDoing::SetFocus: form_.raise(EventKind::SetFocus); break;
    case FormDoing::KillFocus: form_.raise(EventKind::KillFocus); break;
    case FormDoing::SystemMenu: openSystemMenu(page::menuX(), page::menuY()); break;
    case FormDoing::CommandMenu:
        // With Ctrl, the program's own commands when it has any.
        if (commands_.empty())
            openSystemMenu(page::menuX(), page::menuY());
        else
            openCommandMenu(page::menuX(), page::menuY());
        break;
    }
}

void WebWindow::keyPressed(int handle)
{
    auto it = keys_.find(handle);
    // The page queues its presses, so one may arrive after its key was removed; it is dropped.
    if (it == keys_.end())
        return;
    // The action may add keys; a copy of it runs.
    const std::function<void()> action = it->second;
    action();
}

void WebWindow::menuChosen(int which, int number)
{
    // The number is checked again on its return, as the program may have greyed the command while
    // the menu was open.
    if (which == 0) {
        runSystemCommand(number);
    } else if (number >= 0 && std::size_t(number) < commands_.size() && !commands_[std::size_t(number)].separator &&
               commands_[std::size_t(number)].enabled) {
        runCommand(std::size_t(number));
    }
}

void WebWindow::runSystemCommand(int command)
{
    switch (SystemCommand(command)) {
    case SystemCommand::Close: closeByPlayer(); break;
    case SystemCommand::Minimize: setMinimized(true); break;
    case SystemCommand::Restore: setMinimized(false); break;
    case SystemCommand::CopyText: {
        std::string text;
        // Line breaks go between the rows, with none after the last.
        bool first = true;
        for (const Text& row : form_.textScreenText()) {
            if (!first)
                text += '\n';
            first = false;
            text += utf8FromCp932(row);
        }
        page::copyText(text);
        break;
    }
    case SystemCommand::CopyPicture: {
        const PixelSize size = form_.surface()->pictureSize();
        const SurfacePicture picture = pictureOf(*form_.surface(), size.width, size.height, 1);
        page::copyPicture(reinterpret_cast<const unsigned char*>(picture.pixels.data()), picture.width,
                          picture.height);
        break;
    }
    // A page's box is where the page puts it: it is not moved, sized or
    // maximised.
    default: break;
    }
}

WebWindow::Choice WebWindow::chooseSystemCommand(const std::string& text)
{
    // Matches the text as translated for the menu, in the language now shown. A submenu's own
    // title is no match; the search goes on inside it.
    std::function<const SystemMenuItem*(const SystemMenuItem&)> visit =
        [&](const SystemMenuItem& item) -> const SystemMenuItem* {
        if (item.kind == SystemMenuItem::Kind::Submenu)
            return findItem(item.items, visit);
        return item.kind == SystemMenuItem::Kind::Command && webPlatform().translations().shown(item.text) == text
            ? &item
            : nullptr;
    };
    // Kept in a local because the found item points into it.
    const std::vector<SystemMenuItem> items = systemMenuItemsNow();
    const SystemMenuItem* found = findItem(items, visit);
    if (!found)
        return Choice::Unknown;
    if (!found->enabled)
        return Choice::Disabled;
    runSystemCommand(int(found->command));
    return Choice::Done;
}

WebWindow::Choice WebWindow::chooseCommand(const std::string& text)
{
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        if (commands_[i].separator || commands_[i].text != text)
            continue;
        // The first command of that text decides: if it is greyed, a later enabled one with the
        // same text is not tried.
        if (!commands_[i].enabled)
            return Choice::Disabled;
        runCommand(i);
        return Choice::Done;
    }
    return Choice::Unknown;
}

}  // namespace minaris
