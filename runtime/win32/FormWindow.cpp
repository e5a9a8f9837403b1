/*
 * Runs the top-level window of a form: its frame, size, icon, menus, keys, focus and painting,
 * with sizes taken and given in the form's own pixels and converted at the window's dpi. Messages
 * reach windowProc, which finds the FormWindow in the window's user data and passes them to
 * handle(); that first offers them to the controls, then turns the rest into events raised on the
 * form or into menu commands. Menu choices, key chords and calls from the program meet in the same
 * few methods, system commands as WM_SYSCOMMAND and the program's own through chooseCommand and
 * the runtime's queue. The look_ member supplies the dpi and fonts, so it must know a new dpi
 * before anything is measured or placed. The menu bar counts as part of the form's client height,
 * which clientSize, resizeClient and setMenuBar have to agree on.
 */
#include "runtime/win32/FormWindow.h"

#include <algorithm>
#include <cstring>

#include "runtime/FormObjects.h"
#include "runtime/FormsRuntime.h"
#include "runtime/Resources.h"
#include "runtime/drawing/DrawingSurface.h"
#include "runtime/drawing/FontDescription.h"
#include "runtime/text/Cp932.h"
#include "runtime/win32/Accessibility.h"
#include "runtime/win32/ControlPeers.h"
#include "runtime/win32/Dpi.h"
#include "runtime/win32/Drawing.h"
#include "runtime/win32/IconDirectory.h"
#include "runtime/win32/Translations.h"
#include "runtime/win32/WideText.h"
#include "runtime/win32/Win32Platform.h"

namespace minaris::win32 {

namespace {

// The name also serves formWindowOf as proof that a window's user data is a FormWindow, so no
// other kind of window may be registered under it.
constexpr wchar_t formClass[] = L"MinarisForm";
// The system menu's own commands have the low four bits clear, as the
// system's do.
constexpr UINT copyTextCommand = 0x0110;
// Both values pass the 0xFFF0 mask in handle() unchanged, as 0x0120 & 0xFFF0 is 0x0120. A value
// with low bits set would not match its case there.
constexpr UINT copyPictureCommand = 0x0120;
// The menu bar's commands, above the controls' ids.
constexpr UINT menuCommandBase = 0x4000;

// The static's initializer runs at the first call, so later forms find the class registered. The
// class starts with DefWindowProcW because messages already arrive while CreateWindowExW runs,
// before the constructor has stored its object; the constructor then puts windowProc in its place.
void registerFormClass()
{
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        // Without this style the system sends a second button-down instead of the double-click
        // messages that handle() turns into DblClick.
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = formClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
}

// The program's own icon: the first icon group of the program file, or the
// system's default application icon when it has none.
HICON programIcon(int size)
{
    HMODULE program = GetModuleHandleW(nullptr);
    LPWSTR first = nullptr;
    // Returning FALSE ends the enumeration at the first group. The call then reports failure even
    // though a name was found, so the result is read from the variable and not from the return
    // value.
    EnumResourceNamesW(
        program, RT_GROUP_ICON,
        [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found) -> BOOL {
            *reinterpret_cast<LPWSTR*>(found) = name;
            return FALSE;
        },
        reinterpret_cast<LONG_PTR>(&first));
    if (first) {
        // LR_SHARED leaves the icon with the system, so it must not be passed to DestroyIcon;
        // setIcon keeps it out of icon_ for that reason.
        if (HANDLE icon = LoadImageW(program, first, IMAGE_ICON, size, size, LR_SHARED))
            return HICON(icon);
    }
    return LoadIconW(nullptr, IDI_APPLICATION);
}

// An icon resource's first image.
HICON iconOf(const Resource& icon)
{
    const std::optional<DirectoryImage> first = firstDirectoryImage(icon);
    if (!first)
        return nullptr;
    // CreateIconFromResourceEx takes a pointer to writable bytes, hence the copy. The zero width
    // and height, without LR_DEFAULTSIZE, keep the image at its own size.
    std::vector<unsigned char> image(first->data, first->data + first->size);
    return CreateIconFromResourceEx(image.data(), DWORD(image.size()), TRUE, 0x00030000, 0, 0, LR_DEFAULTCOLOR);
}

// Whether a menu is one of another's submenus, at any depth.
bool holdsMenu(HMENU menu, HMENU submenu)
{
    // The count is -1 for a handle that is not a menu; the loop then does not run and the answer
    // is false.
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        HMENU inner = GetSubMenu(menu, i);
        if (inner && (inner == submenu || holdsMenu(inner, submenu)))
            return true;
    }
    return false;
}

std::wstring shownWide(const TranslatableText& text) { return wideFromUtf8(shownText(text)); }

// Fills the menu it is given and returns it, so one function serves both the bar and, through
// recursion, each popup below it. A submenu belongs to the menu it is appended to, so destroying
// the bar frees the whole tree.
HMENU buildMenu(HMENU menu, const std::vector<MenuItem>& items)
{
    for (const MenuItem& item : items) {
        const std::wstring text = wideFromUtf8(shownText(item.text));
        const UINT state = item.disabled ? MF_GRAYED : 0;
        if (item.separator) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        } else if (!item.items.empty()) {
            HMENU submenu = buildMenu(CreatePopupMenu(), item.items);
            AppendMenuW(menu, MF_POPUP | state, reinterpret_cast<UINT_PTR>(submenu), text.c_str());
        } else {
            // Command 5 becomes identifier 0x4005, and WM_COMMAND takes the base off again. The
            // identifier comes back in 16 bits, so a command must lie between 0 and 0xBFFF.
            AppendMenuW(menu, MF_STRING | state, menuCommandBase + UINT(item.command), text.c_str());
        }
    }
    return menu;
}

}  // namespace

// The order of the steps matters: the class must exist before the window, and the window before
// the look, live region and icon that are tied to it. The look starts without a window, at the
// base dpi, and setWindow makes its fonts again if the window's dpi differs.
FormWindow::FormWindow(Form& form, const WindowStyle& style)
    : form_(form), style_(style), look_(nullptr, systemFixedFontDescription())
{
    registerFormClass();
    window_ = CreateWindowExW(0, formClass, L"", frameStyle(), CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    // The object is stored before the procedure is changed, so that the first message windowProc
    // receives already finds it.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FormWindow::windowProc));
    look_.setWindow(window_);
    liveRegion_ = makeLiveRegion(window_);
    setIcon(nullptr);
    // The system menu's keys: Alt+Space opens it at the window's corner, as
    // the system would, but as a pop-up menu alone, which Escape closes at
    // once (the system's keyboard menu mode would stay on its icon); the keys
    // of a context menu open it at the focus.
    keys_.add(Chord{VK_SPACE, false, false, true}, [this] {
        POINT corner{0, 0};
        ClientToScreen(window_, &corner);
        popupSystemMenu(corner);
    });
    // The point is worked out when the key is pressed, not here, as the focus will have moved by
    // then.
    const auto atFocus = [this] { popupSystemMenu(menuPointAtFocus()); };
    keys_.add(Chord{VK_F10, false, true, false}, atFocus);
    keys_.add(Chord{VK_APPS, false, false, false}, atFocus);
}

// The user data is cleared first, so that the messages DestroyWindow sends go to DefWindowProcW
// and not to an object being torn down. The icon is destroyed after the window that shows it.
FormWindow::~FormWindow()
{
    if (IsWindow(window_)) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    if (icon_)
        DestroyIcon(icon_);
}

// Derives the style from style_ and fixed_ alone. It holds no state bits such as WS_VISIBLE, so
// the window is created hidden, and resizeClient has to carry those bits over when it writes the
// style again.
DWORD FormWindow::frameStyle() const
{
    DWORD result = WS_CLIPCHILDREN;
    // An untitled form has to be a popup, because the system gives an overlapped window a caption
    // even when none is asked for.
    if (style_.titled)
        result |= WS_CAPTION;
    else
        result |= WS_POPUP | WS_BORDER;
    if (style_.systemMenu)
        result |= WS_SYSMENU;
    if (style_.minimizeBox)
        result |= WS_MINIMIZEBOX;
    if (style_.maximizeBox && !fixed_)
        result |= WS_MAXIMIZEBOX;
    if (!fixed_)
        result |= WS_THICKFRAME;
    if (style_.verticalScrollBar)
        result |= WS_VSCROLL;
    if (style_.horizontalScrollBar)
        result |= WS_HSCROLL;
    return result;
}

// Accepts any window handle. The result is nullptr for a null handle, for a window of another
// class, and for a form window whose user data is not set yet or has been cleared by the
// destructor.
FormWindow* formWindowOf(HWND window)
{
    if (!window)
        return nullptr;
    // A longer class name is cut to 31 characters, which still cannot equal the 11 characters of
    // formClass.
    wchar_t name[32] = {};
    if (!GetClassNameW(window, name, 32) || std::wcscmp(name, formClass) != 0)
        return nullptr;
    return reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// The cast is to a reference, so a form whose window is of another type raises std::bad_cast
// instead of giving null.
FormWindow& formWindow(Form& form) { return dynamic_cast<FormWindow&>(form.window()); }

// The surface gets the font as measured at 96 dpi, not the one shown; paintSurface is later given
// the scale separately.
std::unique_ptr<DrawingSurface> FormWindow::makeSurface()
{
    return std::make_unique<DrawingSurface>(surfaceWindowOf(window_, look_.fontRef()));
}

void FormWindow::setTitle(const Text& title) { SetWindowTextW(window_, wideFromUtf8(shownText(title)).c_str()); }

void FormWindow::move(int left, int top)
{
    const int dpi = look_.dpi();
    SetWindowPos(window_, nullptr, toDevice(left, dpi), toDevice(top, dpi), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The system's client area leaves out the menu bar, so its height is added back. At 96 dpi, a
// client area 200 high under a bar of 20 is reported as 220, and resizeClient given 220 asks the
// system for 200 again.
PixelSize FormWindow::clientSize() const
{
    RECT client{};
    GetClientRect(window_, &client);
    const int dpi = look_.dpi();
    return {toForm(int(client.right), dpi), toForm(int(client.bottom), dpi) + menuBarHeight()};
}

// Works from the inside out: the size is converted to device pixels without the menu bar, limited
// to the working area, then grown by the frame. The style is changed first, since the frame's
// thickness is computed from it.
void FormWindow::resizeClient(PixelSize size, bool fixed)
{
    if (fixed != fixed_) {
        fixed_ = fixed;
        // The style is replaced as a whole, so the bits that tell whether the window is visible,
        // disabled, minimized or maximized are kept; frameStyle does not supply them, and a
        // visible window would be marked hidden.
        const DWORD state = DWORD(GetWindowLongW(window_, GWL_STYLE)) & (WS_VISIBLE | WS_DISABLED | WS_MINIMIZE | WS_MAXIMIZE);
        SetWindowLongW(window_, GWL_STYLE, LONG(state | frameStyle()));
    }
    // As the desktop limits the tracking size of its windows: the client
    // area as large as the screen's working area at most.
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int dpi = look_.dpi();
    const int width = std::clamp(toDevice(size.width, dpi), 0, int(work.right - work.left));
    const int height = std::clamp(toDevice(size.height - menuBarHeight(), dpi), 0, int(work.bottom - work.top));
    RECT outer{0, 0, width, height};
    AdjustWindowRectEx(&outer, DWORD(GetWindowLongW(window_, GWL_STYLE)), menuBar_ != nullptr, 0);
    // The rectangle's left and top are negative after the adjustment, so the outer size is a
    // difference: a client width of 300 with borders of 8 runs from -8 to 308, which is 316.
    // SWP_FRAMECHANGED makes the system take up a style written above.
    SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// A null resource, or one that yields no icon, falls back to the program's icon. The new icons are
// set before the old one is destroyed, so the window does not hold a dead handle, and icon_ keeps
// just the icon made here, which this object must destroy.
void FormWindow::setIcon(const Resource* icon)
{
    HICON made = icon ? iconOf(*icon) : nullptr;
    HICON big = made ? made : programIcon(GetSystemMetrics(SM_CXICON));
    HICON small = made ? made : programIcon(GetSystemMetrics(SM_CXSMICON));
    SendMessageW(window_, WM_SETICON, ICON_BIG, LPARAM(big));
    SendMessageW(window_, WM_SETICON, ICON_SMALL, LPARAM(small));
    if (icon_)
        DestroyIcon(icon_);
    icon_ = made;
}

void FormWindow::show(const WindowStart& start)
{
    // The first showing tells the form its size, as the desktop's does.
    if (!shown_) {
        // From here on WM_SIZE raises Resize as well; sizes set before the first showing raise
        // nothing.
        shown_ = true;
        form_.raise(EventKind::Resize);
    }
    // When both are asked for, minimized wins over maximized.
    ShowWindow(window_, start.minimized ? SW_SHOWMINIMIZED : start.maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    SetForegroundWindow(window_);
}

void FormWindow::setMenuBar(const std::vector<MenuItem>& items, std::function<void(int command)> onCommand,
                            std::function<void()> onOpen)
{
    // Read before menuBar_ changes, because clientSize and resizeClient both depend on whether
    // there is a bar. A form of 300 by 200 keeps that size when it gains a bar of 20 at 96 dpi:
    // 180 remain below the bar.
    const PixelSize client = clientSize();
    HMENU old = menuBar_;
    menuBar_ = buildMenu(CreateMenu(), items);
    onMenuCommand_ = std::move(onCommand);
    onMenuOpen_ = std::move(onOpen);
    // SetMenu detaches the previous bar without destroying it, so the old one is destroyed
    // afterwards, when the window no longer uses it.
    SetMenu(window_, menuBar_);
    if (old)
        DestroyMenu(old);
    DrawMenuBar(window_);
    // The window's height holds its menu bar, as its outer size does.
    resizeClient(client, fixed_);
}

bool FormWindow::menuCommandEnabled(int command) const
{
    if (!menuBar_)
        return false;
    // GetMenuState gives -1 for a command that is not in the bar, and such a command counts as
    // enabled. Without any bar, the answer is false for every command.
    const UINT state = GetMenuState(menuBar_, menuCommandBase + UINT(command), MF_BYCOMMAND);
    if (state == UINT(-1))
        return true;
    return !(state & (MF_GRAYED | MF_DISABLED));
}

// Counts a single row of the bar, in the form's pixels, and zero when there is none.
int FormWindow::menuBarHeight() const { return menuBar_ ? toForm(GetSystemMetrics(SM_CYMENU), look_.dpi()) : 0; }

int FormWindow::addKeys(const Text& keys, std::function<void()> action)
{
    // Keys that cannot be read become an empty sequence, which is still added, so the caller gets
    // a number back in either case.
    std::optional<std::vector<Chord>> chords = chordsOf(utf8FromCp932(keys));
    return keys_.addSequence(chords ? std::move(*chords) : std::vector<Chord>{}, std::move(action));
}

// A key clicks a push button as the mouse does, without taking the focus
// from where it is; a text field's key puts the focus in it with its whole
// text selected, so that what is typed next replaces it.
void FormWindow::clickOnKey(const Text& key, Control& control, Control* focus, KeyFocus where)
{
    auto* peer = dynamic_cast<Win32ControlPeer*>(&control.peer());
    const std::optional<Chord> chord = chordOf(utf8FromCp932(key));
    if (!peer || !chord)
        return;
    const ControlShape shape = peer->style().shape;
    const bool button = shape == ControlShape::PushButton || shape == ControlShape::OptionButton ||
        shape == ControlShape::CheckBox || shape == ControlShape::BitmapButton;
    const bool field = shape == ControlShape::EditLine || shape == ControlShape::EditArea ||
        shape == ControlShape::List || shape == ControlShape::DropDownCombo || shape == ControlShape::SimpleCombo;
    if (!button && !field)
        return;
    // The action keeps the window handle rather than the peer and tests it when the key is
    // pressed, as the control may be gone, hidden or disabled by then.
    HWND target = peer->handle();
    std::function<void()> action;
    if (button) {
        const bool push = shape == ControlShape::PushButton || shape == ControlShape::BitmapButton;
        action = [target, push] {
            if (!IsWindow(target) || !IsWindowVisible(target) || !IsWindowEnabled(target))
                return;
            if (push) {
                // The parent is told of the click directly, so the focus does not move. Option
                // buttons and check boxes need BM_CLICK below, because the button itself must
                // change its state; that may take the focus, which is then given back.
                SendMessageW(GetParent(target), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(target), BN_CLICKED),
                             LPARAM(target));
                return;
            }
            HWND before = GetFocus();
            SendMessageW(target, BM_CLICK, 0, 0);
            if (before && GetFocus() != before)
                SetFocus(before);
        };
    } else {
        action = [target] {
            if (!IsWindow(target) || !IsWindowVisible(target) || !IsWindowEnabled(target))
                return;
            SetFocus(target);
            SendMessageW(target, EM_SETSEL, 0, -1);
        };
    }
    HWND focusWindow = nullptr;
    if (focus) {
        if (auto* focusPeer = dynamic_cast<Win32ControlPeer*>(&focus->peer()))
            focusWindow = focusPeer->handle();
    }
    // Without a focus control the key works anywhere; with one, it depends on whether the focus is
    // inside or outside that control's window.
    const WindowKeys::Focus place = !focus ? WindowKeys::Focus::Anywhere
        : where == KeyFocus::Within        ? WindowKeys::Focus::Within
                                           : WindowKeys::Focus::Outside;
    keys_.add(*chord, std::move(action), place, focusWindow);
}

// The control the window gives the focus to as it is activated, as it gives
// it back to the control that last had it.
void FormWindow::setFirstFocus(Control& control)
{
    // The control goes into the same member that WM_ACTIVATE reads, so the next activation focuses
    // it. If the window is active already, no activation is due and the focus is set at once. A
    // disabled control leaves the member as it was.
    auto* peer = dynamic_cast<Win32ControlPeer*>(&control.peer());
    if (!peer || !IsWindowEnabled(peer->handle()))
        return;
    focusWhenInactive_ = peer->handle();
    if (GetActiveWindow() == window_)
        SetFocus(focusWhenInactive_);
}

int FormWindow::addCommand(const std::string& shownText, const std::vector<Text>& keys, std::function<void()> handler)
{
    // F10 is bound once, as the first real command arrives; separators added earlier do not count.
    if (std::none_of(commands_.begin(), commands_.end(), [](const Command& c) { return !c.separator; }))
        keys_.add(Chord{VK_F10, false, false, false}, [this] { popupCommandMenu(menuPointAtFocus()); });
    // The number returned skips separators, while the index used by the keys is the place in
    // commands_. For a command, a separator and a second command, the second has number 1 and
    // index 2. enableCommand takes the number, chooseCommand the index.
    const int number = int(std::count_if(commands_.begin(), commands_.end(), [](const Command& c) { return !c.separator; }));
    Command command;
    command.text = shownText;
    for (const Text& key : keys)
        command.keys.push_back(utf8FromCp932(key));
    command.handler = std::move(handler);
    commands_.push_back(std::move(command));
    // The key actions hold an index because a pointer into commands_ would dangle once the vector
    // grows.
    const std::size_t index = commands_.size() - 1;
    // The keys choose the command whether or not it is greyed just now: what
    // they ask for is queued behind whatever else the player did. An edit
    // box that has the focus undoes and redoes its own typing.
    for (const std::string& key : commands_.back().keys) {
        if (const std::optional<Chord> chord = chordOf(key))
            keys_.add(*chord, [this, index] { chooseCommand(index); }, WindowKeys::Focus::Anywhere, nullptr, true);
    }
    return number;
}

// A separator takes a place in commands_, so indexes after it shift, but it gets no number.
void FormWindow::addCommandSeparator()
{
    Command separator;
    separator.separator = true;
    commands_.push_back(std::move(separator));
}

void FormWindow::enableCommand(int command, bool enabled)
{
    // Counts as addCommand does, passing over separators, until the number is reached. A number
    // that no command has changes nothing.
    int number = 0;
    for (Command& each : commands_) {
        if (each.separator)
            continue;
        if (number++ == command) {
            each.enabled = enabled;
            return;
        }
    }
}

// Does not run the handler but queues it with the command's text, converted back to code page 932.
// An index that is out of range or names a separator is ignored.
void FormWindow::chooseCommand(std::size_t index)
{
    if (index >= commands_.size() || commands_[index].separator)
        return;
    const Command& command = commands_[index];
    form_.runtime().queue().push({nullptr, cp932FromUtf8(command.text), command.handler});
}

// News is read out from the window's live region.
void FormWindow::announce(const Text& text) { win32::announce(liveRegion_, wideFromUtf8(shownText(text))); }

void FormWindow::announceShown(const std::string& text) { win32::announce(liveRegion_, wideFromUtf8(text)); }

bool FormWindow::pressKey(const MSG& message)
{
    const Chord chord = chordOf(message);
    // A modifier's own key press is dropped here, so that keys_ is given whole chords.
    if (isModifierKey(chord.key))
        return false;
    return keys_.press(chord, GetFocus());
}

std::vector<SystemMenuItem> FormWindow::systemMenuItems() const
{
    return minaris::systemMenuItems(form_.copyMenu(), form_.scaleMode(),
                                    {IsIconic(window_) != FALSE, IsZoomed(window_) != FALSE, false});
}

// Runs before each opening of the system menu, so that texts and greyed states are current. It
// first removes what it appended the last time; otherwise the items would pile up.
void FormWindow::appendCopyCommands()
{
    HMENU menu = GetSystemMenu(window_, FALSE);
    if (!menu)
        return;
    // Removes from the end, which relies on the appended items being the last in the menu.
    // DeleteMenu also destroys a submenu it removes, so copySubmenu_ is reset afterwards.
    for (; appendedItems_ > 0; --appendedItems_)
        DeleteMenu(menu, UINT(GetMenuItemCount(menu) - 1), MF_BYPOSITION);
    copySubmenu_ = nullptr;
    // The window's own commands are the system's; after them come the
    // commands of the core's menu that the system has not.
    const std::vector<SystemMenuItem> items = systemMenuItems();
    const auto copyStart = std::find_if(items.begin(), items.end(), [](const SystemMenuItem& item) {
        return item.kind == SystemMenuItem::Kind::Command && item.command == SystemCommand::Close;
    });
    // Close marks the end of the system's own commands. A list without it gives no place to start
    // from, and nothing is appended.
    if (copyStart == items.end())
        return;
    for (auto it = copyStart + 1; it != items.end(); ++it) {
        switch (it->kind) {
        case SystemMenuItem::Kind::Separator: AppendMenuW(menu, MF_SEPARATOR, 0, nullptr); break;
        case SystemMenuItem::Kind::Submenu: {
            copySubmenu_ = CreatePopupMenu();
            for (const SystemMenuItem& inner : it->items)
                AppendMenuW(copySubmenu_, MF_STRING | (inner.enabled ? 0 : MF_GRAYED),
                            inner.command == SystemCommand::CopyText ? copyTextCommand : copyPictureCommand,
                            shownWide(inner.text).c_str());
            AppendMenuW(menu, MF_POPUP | (it->enabled ? 0 : MF_GRAYED), reinterpret_cast<UINT_PTR>(copySubmenu_),
                        shownWide(it->text).c_str());
            break;
        }
        case SystemMenuItem::Kind::Command:
            AppendMenuW(menu, MF_STRING | (it->enabled ? 0 : MF_GRAYED),
                        it->command == SystemCommand::CopyText ? copyTextCommand : copyPictureCommand,
                        shownWide(it->text).c_str());
            break;
        }
        // Counts top-level items: a submenu with two commands adds one, since deleting its entry
        // removes both.
        ++appendedItems_;
    }
}

// Each command goes through WM_SYSCOMMAND, the path a choice in the system menu takes, so the copy
// commands end up in handle() as well. Commands that are sent are finished on return; those that
// are posted are not.
void FormWindow::runSystemCommand(SystemCommand command)
{
    switch (command) {
    case SystemCommand::Restore: SendMessageW(window_, WM_SYSCOMMAND, SC_RESTORE, 0); break;
    // Moving and sizing from the keyboard are the system's modal loops: they
    // start once the caller has returned.
    case SystemCommand::Move: PostMessageW(window_, WM_SYSCOMMAND, SC_MOVE, 0); break;
    case SystemCommand::Size: PostMessageW(window_, WM_SYSCOMMAND, SC_SIZE, 0); break;
    case SystemCommand::Minimize: SendMessageW(window_, WM_SYSCOMMAND, SC_MINIMIZE, 0); break;
    case SystemCommand::Maximize: SendMessageW(window_, WM_SYSCOMMAND, SC_MAXIMIZE, 0); break;
    case SystemCommand::Close: SendMessageW(window_, WM_SYSCOMMAND, SC_CLOSE, 0); break;
    case SystemCommand::CopyText: SendMessageW(window_, WM_SYSCOMMAND, copyTextCommand, 0); break;
    case SystemCommand::CopyPicture: SendMessageW(window_, WM_SYSCOMMAND, copyPictureCommand, 0); break;
    }
}

POINT FormWindow::menuPointAtFocus() const
{
    // At the caret of an edit box, in the middle of any other control, at
    // the window's corner when the window itself has the focus.
    HWND focus = GetFocus();
    // Worked out in client coordinates and converted to the screen's, which TrackPopupMenu
    // expects, before each return.
    POINT at{0, 0};
    if (!focus || focus == window_ || !IsChild(window_, focus) || !IsWindowVisible(focus)) {
        ClientToScreen(window_, &at);
        return at;
    }
    RECT bounds{};
    GetClientRect(focus, &bounds);
    // The middle is the fallback for an edit box too: a control of 80 by 20 gives 40, 10.
    at = {bounds.right / 2, bounds.bottom / 2};
    if (isEditableTextField(focus)) {
        // The selection's start is in the low word and its end in the high word: characters 3 to 7
        // give 0x00070003, and the end, 7, is looked up.
        const DWORD selection = DWORD(SendMessageW(focus, EM_GETSEL, 0, 0));
        const LRESULT caret = SendMessageW(focus, EM_POSFROMCHAR, HIWORD(selection), 0);
        // The result is -1 when there is no character at that index, as with the caret after the
        // last one; the middle then stands. The casts to short keep the sign of a position that is
        // scrolled out of view.
        if (caret != -1)
            at = {short(LOWORD(caret)), short(HIWORD(caret))};
    }
    ClientToScreen(focus, &at);
    return at;
}

void FormWindow::popupSystemMenu(POINT at)
{
    if (!style_.systemMenu)
        return;
    appendCopyCommands();
    // A popup menu whose owner is not in the foreground does not close when the user clicks
    // elsewhere.
    SetForegroundWindow(window_);
    // TPM_RETURNCMD hands back the chosen identifier instead of posting a message, and 0 when the
    // menu is dismissed, so the choice is sent on below.
    const UINT chosen = UINT(TrackPopupMenu(GetSystemMenu(window_, FALSE), TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x,
                                            at.y, 0, window_, nullptr));
    if (chosen)
        SendMessageW(window_, WM_SYSCOMMAND, chosen, 0);
}

void FormWindow::popupCommandMenu(POINT at)
{
    if (commands_.empty())
        return;
    HMENU menu = CreatePopupMenu();
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        const Command& command = commands_[i];
        if (command.separator) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        // The first key in the column that menus keep for keys.
        std::string text = command.text;
        if (!command.keys.empty())
            text += "\t" + command.keys.front();
        // Identifiers start at 1 because 0 means that nothing was chosen. Separators use up a
        // place as well, so index 2 gets identifier 3 and comes back as chosen - 1, which is 2.
        AppendMenuW(menu, MF_STRING | (command.enabled ? 0 : MF_GRAYED), UINT_PTR(i + 1), wideFromUtf8(text).c_str());
    }
    SetForegroundWindow(window_);
    const UINT chosen = UINT(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, window_, nullptr));
    DestroyMenu(menu);
    if (chosen)
        chooseCommand(chosen - 1);
}

// Without an object, as during destruction, the message gets the system's default handling.
LRESULT CALLBACK FormWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    return self->handle(message, wParam, lParam);
}

// Controls are offered each message first. After that, a case that returns has dealt with the
// message, and one that breaks leaves it to DefWindowProcW at the end.
LRESULT FormWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT routed = 0;
    if (routeControlMessage(message, wParam, lParam, routed))
        return routed;
    switch (message) {
    // Reports the background as erased, so the system does not clear it before WM_PAINT and cause
    // flicker.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC context = BeginPaint(window_, &paint);
        if (DrawingSurface* surface = form_.surface())
            paintSurface(*surface, context, paint.rcPaint, double(look_.dpi()) / baseDpi);
        EndPaint(window_, &paint);
        return 0;
    }
    // Paints the whole client area into a device context supplied by the sender, so there is no
    // BeginPaint and no update region.
    case WM_PRINTCLIENT: {
        RECT client{};
        GetClientRect(window_, &client);
        if (DrawingSurface* surface = form_.surface())
            paintSurface(*surface, HDC(wParam), client, double(look_.dpi()) / baseDpi);
        return 0;
    }
    case WM_DPICHANGED: {
        // Moved to a display of another scale: the fonts made again, the
        // controls placed anew, and the window at the size the system
        // suggests, which holds the same client area of the form's pixels.
        const int dpi = HIWORD(wParam);
        // Comes first because the sizes and positions computed after it, down to the form's client
        // size, are converted with look_.dpi().
        look_.setDpi(dpi);
        EnumChildWindows(
            window_,
            [](HWND child, LPARAM dpi) -> BOOL {
                // The enumeration also visits windows nested inside controls; comparing the handle
                // ensures that a peer is told for its own window and not for an inner one.
                if (Win32ControlPeer* peer = peerOf(child); peer && peer->handle() == child)
                    peer->dpiChanged(int(dpi));
                return TRUE;
            },
            LPARAM(dpi));
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        InvalidateRect(window_, nullptr, FALSE);
        return 0;
    }
    case WM_CLOSE:
        form_.raise(EventKind::QueryClose);
        form_.raise(EventKind::End);
        // Set before the window is hidden, since hiding it can take the focus and so bring
        // WM_KILLFOCUS. The window is hidden and not destroyed, which the default handling of
        // WM_CLOSE would do; the destructor does that.
        ended_ = true;
        if (&form_ == form_.runtime().mainForm())
            form_.runtime().noteMainWindowClosed();
        ShowWindow(window_, SW_HIDE);
        return 0;
    case WM_SIZE:
        if (shown_ && wParam != SIZE_MINIMIZED)
            form_.raise(EventKind::Resize);
        return 0;
    case WM_GETMINMAXINFO: {
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        RECT work{};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        RECT outer = work;
        // The frame is added to the working area, so that a client area of the largest size
        // resizeClient allows can still be reached.
        AdjustWindowRectEx(&outer, DWORD(GetWindowLongW(window_, GWL_STYLE)), menuBar_ != nullptr, 0);
        limits->ptMaxTrackSize = {outer.right - outer.left, outer.bottom - outer.top};
        return 0;
    }
    case WM_ACTIVATE:
        // The focus comes back to the control that had it, as in a dialog.
        if (LOWORD(wParam) == WA_INACTIVE) {
            // Only a child window is remembered. If the form itself had the focus, the member is
            // cleared and the next activation takes the default path, which focuses the form.
            HWND focus = GetFocus();
            focusWhenInactive_ = focus && IsChild(window_, focus) ? focus : nullptr;
            return 0;
        }
        // The control may have been destroyed or hidden while the window was inactive. Returning
        // after SetFocus matters, as the default handling would move the focus to the form.
        if (focusWhenInactive_ && IsWindow(focusWhenInactive_) && IsChild(window_, focusWhenInactive_) &&
            IsWindowVisible(focusWhenInactive_)) {
            SetFocus(focusWhenInactive_);
            return 0;
        }
        break;
    case WM_SETFOCUS: form_.raise(EventKind::SetFocus); return 0;
    case WM_KILLFOCUS:
        // A form that has ended raises nothing more, though closing takes its focus.
        if (!ended_)
            form_.raise(EventKind::KillFocus);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        SetFocus(window_);
        form_.raise(EventKind::MouseDown);
        return 0;
    case WM_LBUTTONUP:
        form_.raise(EventKind::MouseUp);
        form_.raise(EventKind::Click);
        return 0;
    case WM_RBUTTONUP: {
        form_.raise(EventKind::MouseUp);
        form_.raise(EventKind::Click);
        // With Ctrl held, the program's own commands, when it has any.
        POINT at{short(LOWORD(lParam)), short(HIWORD(lParam))};
        ClientToScreen(window_, &at);
        // The menu opens after MouseUp and Click have been raised. Returning 0 keeps the system
        // from adding a WM_CONTEXTMENU of its own.
        if ((wParam & MK_CONTROL) && !commands_.empty())
            popupCommandMenu(at);
        else
            popupSystemMenu(at);
        return 0;
    }
    // The second press of a double click arrives as this message in place of a button-down, so it
    // raises no MouseDown; its release still raises MouseUp and Click.
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK: form_.raise(EventKind::DblClick); return 0;
    case WM_MOUSEMOVE: {
        // The system repeats the last position when a window or menu goes;
        // a move is a new position.
        if (lParam != lastMouse_) {
            lastMouse_ = lParam;
            form_.raise(EventKind::MouseMove);
        }
        return 0;
    }
    case WM_CONTEXTMENU: return 0;
    case WM_ENTERMENULOOP: menuLoopStarted(); break;
    case WM_EXITMENULOOP: menuLoopEnded(); break;
    case WM_SETCURSOR:
        // Child windows pass this message to their parent, so the first test limits the form's
        // cursor to its own surface. TRUE stops further handling; without a cursor set, the
        // class's arrow appears.
        if (HWND(wParam) == window_ && LOWORD(lParam) == HTCLIENT && look_.cursor()) {
            SetCursor(look_.cursor());
            return TRUE;
        }
        break;
    case WM_INITMENUPOPUP:
        // A nonzero high word marks the system menu. The search through the bar keeps onMenuOpen_
        // from running for other popups, such as the one popupCommandMenu tracks.
        if (HIWORD(lParam))
            appendCopyCommands();
        else if (menuBar_ && onMenuOpen_ && holdsMenu(menuBar_, HMENU(wParam)))
            onMenuOpen_();
        break;
    case WM_SYSCOMMAND:
        // The system uses the low four bits itself: dragging the title bar sends 0xF012 for
        // SC_MOVE, which is 0xF010.
        switch (wParam & 0xFFF0) {
        case copyTextCommand: {
            std::string text;
            const std::vector<Text> rows = form_.textScreenText();
            // Line breaks go between rows, so three rows give two breaks and none at the end.
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (i)
                    text += '\n';
                text += utf8FromCp932(rows[i]);
            }
            putTextOnClipboard(wideFromUtf8(text));
            return 0;
        }
        case copyPictureCommand:
            putPictureOnClipboard(pictureOf(*form_.surface()), shownText(form_.caption()));
            return 0;
        default: break;
        }
        break;
    case WM_COMMAND:
        // A zero lParam rules out controls and a zero high word rules out accelerators, which
        // leaves menu choices. Identifier 0x4005 is handed on as command 5.
        if (lParam == 0 && HIWORD(wParam) == 0 && LOWORD(wParam) >= menuCommandBase && onMenuCommand_) {
            onMenuCommand_(int(LOWORD(wParam) - menuCommandBase));
            return 0;
        }
        break;
    default: break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace minaris::win32
