#include "runtime/win32/programs/Win32ScriptTarget.h"

#include <windows.h>

#include <algorithm>

#include "runtime/FormObjects.h"
#include "runtime/win32/ControlPeers.h"
#include "runtime/win32/FormWindow.h"
#include "runtime/win32/PngFile.h"
#include "runtime/win32/Translations.h"
#include "runtime/win32/WideText.h"
#include "runtime/win32/Win32Platform.h"

namespace minaris::script {

namespace {

using win32::Chord;
using win32::FormWindow;

HWND windowOf(Control& control) { return dynamic_cast<win32::Win32ControlPeer&>(control.peer()).handle(); }
HWND windowOf(Form& form) { return win32::formWindow(form).handle(); }

LPARAM centreOf(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    return MAKELPARAM(client.right / 2, client.bottom / 2);
}

// The keyboard's modifiers held down as a chord says, for as long as the
// object lives: the controls and the window's keys read them with
// GetKeyState, as they read a person's.
class HeldModifiers {
public:
    explicit HeldModifiers(const Chord& chord)
    {
        GetKeyboardState(before_);
        BYTE state[256];
        std::copy(std::begin(before_), std::end(before_), state);
        hold(state, VK_CONTROL, VK_LCONTROL, chord.control);
        hold(state, VK_SHIFT, VK_LSHIFT, chord.shift);
        hold(state, VK_MENU, VK_LMENU, chord.alt);
        SetKeyboardState(state);
    }
    ~HeldModifiers() { SetKeyboardState(before_); }
    HeldModifiers(const HeldModifiers&) = delete;
    HeldModifiers& operator=(const HeldModifiers&) = delete;

private:
    static void hold(BYTE* state, int key, int left, bool down)
    {
        state[key] = down ? 0x80 : 0;
        state[left] = down ? 0x80 : 0;
    }
    BYTE before_[256] = {};
};

LPARAM keyData(UINT key, bool up, bool alt)
{
    const UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
    LPARAM data = 1 | LPARAM(scan) << 16;
    if (alt)
        data |= LPARAM(1) << 29;
    if (up)
        data |= LPARAM(3) << 30;
    return data;
}

// A key pressed and released where the keyboard goes: to the focus, or the
// window when nothing in it has the focus. The press goes through the
// program's own delivery (the window's keys first, then the character that
// the key makes); a character of its own, when given, goes to the focus in
// place of the one the keyboard layout would make.
void pressKey(HWND window, const Chord& chord, wchar_t character = 0)
{
    const HeldModifiers held(chord);
    HWND target = GetFocus();
    if (!target || (target != window && !IsChild(window, target)))
        target = window;
    const bool system = chord.alt || chord.key == VK_F10;
    MSG press{target, UINT(system ? WM_SYSKEYDOWN : WM_KEYDOWN), chord.key, keyData(chord.key, false, chord.alt), 0, {}};
    if (character) {
        win32::FormWindow* form = win32::formWindowOf(window);
        if (!(form && form->pressKey(press))) {
            SendMessageW(target, press.message, press.wParam, press.lParam);
            SendMessageW(target, WM_CHAR, character, press.lParam);
        }
    } else {
        win32::deliverMessage(press);
    }
    // The characters that the press made are handled while the keys are held.
    win32::win32Platform().eventLoop().processPending();
    MSG release{target, UINT(system ? WM_SYSKEYUP : WM_KEYUP), chord.key, keyData(chord.key, true, chord.alt), 0, {}};
    win32::deliverMessage(release);
    win32::win32Platform().eventLoop().processPending();
}

// The window given the keyboard, and the control the focus with its whole
// text selected (Ctrl+A), as a person would before typing.
HWND focusedAndSelected(Control& control)
{
    HWND handle = windowOf(control);
    HWND top = GetAncestor(handle, GA_ROOT);
    SetForegroundWindow(top);
    SetActiveWindow(top);
    SetFocus(handle);
    pressKey(top, Chord{'A', true, false, false});
    return top;
}

// The virtual key that types a character on a keyboard, when it has one.
std::optional<Chord> chordTyping(wchar_t c)
{
    if ((c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'Z'))
        return Chord{UINT(c), false, false, false};
    if (c >= L'a' && c <= L'z')
        return Chord{UINT(c - L'a' + L'A'), false, false, false};
    if (c == L' ')
        return Chord{VK_SPACE, false, false, false};
    return std::nullopt;
}

void mouseClick(HWND window, UINT down, UINT up, WPARAM buttons)
{
    const LPARAM at = centreOf(window);
    SendMessageW(window, down, buttons, at);
    SendMessageW(window, up, 0, at);
}

// Qt's key numbers (the core's) as virtual keys.
std::optional<UINT> virtualKeyOf(std::uint32_t key)
{
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        return UINT(key);
    if (key >= keys::F1 && key <= keys::F1 + 23)
        return UINT(VK_F1 + (key - keys::F1));
    switch (key) {
    case keys::Escape: return VK_ESCAPE;
    case keys::Tab:
    case keys::Backtab: return VK_TAB;
    case keys::Backspace: return VK_BACK;
    case keys::Return:
    case keys::Enter: return VK_RETURN;
    case keys::Insert: return VK_INSERT;
    case keys::Delete: return VK_DELETE;
    case keys::Pause: return VK_PAUSE;
    case keys::Print: return VK_SNAPSHOT;
    case keys::Clear: return VK_CLEAR;
    case keys::Home: return VK_HOME;
    case keys::End: return VK_END;
    case keys::Left: return VK_LEFT;
    case keys::Up: return VK_UP;
    case keys::Right: return VK_RIGHT;
    case keys::Down: return VK_DOWN;
    case keys::PageUp: return VK_PRIOR;
    case keys::PageDown: return VK_NEXT;
    case keys::Space: return VK_SPACE;
    case keys::Menu: return VK_APPS;
    case keys::Help: return VK_HELP;
    case keys::Shift: return VK_SHIFT;
    case keys::Control: return VK_CONTROL;
    case keys::Alt: return VK_MENU;
    default: break;
    }
    if (key < 0x80) {
        const SHORT scanned = VkKeyScanW(wchar_t(key));
        if (scanned != -1)
            return UINT(scanned & 0xFF);
    }
    return std::nullopt;
}

bool findSystemCommand(const std::vector<SystemMenuItem>& items, std::string_view text, const SystemMenuItem*& found)
{
    for (const SystemMenuItem& item : items) {
        if (item.kind == SystemMenuItem::Kind::Submenu) {
            if (findSystemCommand(item.items, text, found))
                return true;
        } else if (item.kind == SystemMenuItem::Kind::Command && win32::shownText(item.text) == text) {
            found = &item;
            return true;
        }
    }
    return false;
}


// A menu that is open takes the keys from the thread's queue in its own
// loop, once the step has returned to it.
bool menuOpen(GUITHREADINFO& info)
{
    info = {};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetCurrentThreadId(), &info) && (info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE));
}

}  // namespace

void Win32ScriptTarget::click(Control& control)
{
    mouseClick(windowOf(control), WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON);
}

void Win32ScriptTarget::doubleClick(Control& control)
{
    HWND window = windowOf(control);
    mouseClick(window, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON);
    mouseClick(window, WM_LBUTTONDBLCLK, WM_LBUTTONUP, MK_LBUTTON);
}

void Win32ScriptTarget::type(Control& control, std::string_view text)
{
    HWND top = focusedAndSelected(control);
    for (wchar_t c : win32::wideFromUtf8(text)) {
        const std::optional<Chord> chord = chordTyping(c);
        if (chord) {
            pressKey(top, *chord, c);
        } else {
            SendMessageW(GetFocus(), WM_CHAR, c, 1);
        }
    }
}

void Win32ScriptTarget::paste(Control& control, std::string_view text)
{
    HWND top = focusedAndSelected(control);
    win32::putTextOnClipboard(win32::wideFromUtf8(text));
    pressKey(top, Chord{'V', true, false, false}, 0x16);
}

void Win32ScriptTarget::clear(Control& control) { pressKey(focusedAndSelected(control), Chord{VK_DELETE}); }

void Win32ScriptTarget::pressKeys(Form& window, const std::vector<KeyChord>& chords)
{
    HWND handle = windowOf(window);
    GUITHREADINFO menu;
    const bool toMenu = menuOpen(menu);
    if (!toMenu) {
        SetForegroundWindow(handle);
        SetActiveWindow(handle);
    }
    for (const KeyChord& chord : chords) {
        const std::optional<UINT> key = virtualKeyOf(chord.key);
        if (!key)
            continue;
        const Chord pressed{*key, (chord.modifiers & modifiers::Control) != 0, (chord.modifiers & modifiers::Shift) != 0,
                            (chord.modifiers & modifiers::Alt) != 0};
        if (toMenu) {
            HWND owner = menu.hwndMenuOwner ? menu.hwndMenuOwner : handle;
            PostMessageW(owner, WM_KEYDOWN, pressed.key, keyData(pressed.key, false, false));
            PostMessageW(owner, WM_KEYUP, pressed.key, keyData(pressed.key, true, false));
        } else {
            pressKey(handle, pressed);
        }
    }
}

void Win32ScriptTarget::close(Form& window)
{
    // A menu still open goes first, as a click on the close button closes it.
    GUITHREADINFO menu;
    if (menuOpen(menu))
        EndMenu();
    SendMessageW(windowOf(window), WM_SYSCOMMAND, SC_CLOSE, 0);
}

void Win32ScriptTarget::hide(Form& window) { ShowWindow(windowOf(window), SW_MINIMIZE); }

// Back as it was before: a maximised window comes back maximised.
void Win32ScriptTarget::show(Form& window) { ShowWindow(windowOf(window), SW_RESTORE); }

void Win32ScriptTarget::resize(Form& window, int outerWidth, int outerHeight)
{
    HWND handle = windowOf(window);
    RECT outer{0, 0, std::max(0, outerWidth - Form::outerWidthFor(0)), std::max(0, outerHeight - Form::outerHeightFor(0))};
    AdjustWindowRectEx(&outer, DWORD(GetWindowLongW(handle, GWL_STYLE)), GetMenu(handle) != nullptr, 0);
    SetWindowPos(handle, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool Win32ScriptTarget::shot(Form& window, const std::string& file)
{
    HWND handle = windowOf(window);
    win32::Picture picture;
    if (!IsIconic(handle))
        picture = win32::pictureOfWindow(handle);
    return win32::writePng(win32::wideFromUtf8(file), picture);
}

// The formats by the MIME types that Qt gives them on Windows.
ClipboardState Win32ScriptTarget::clipboard()
{
    ClipboardState state;
    if (!OpenClipboard(win32::programWindow()))
        return state;
    bool text = false;
    bool image = false;
    bool svg = false;
    for (UINT format = EnumClipboardFormats(0); format; format = EnumClipboardFormats(format)) {
        text = text || format == CF_UNICODETEXT || format == CF_TEXT || format == CF_OEMTEXT;
        image = image || format == CF_DIB || format == CF_DIBV5 || format == CF_BITMAP;
        svg = svg || format == win32::svgClipboardFormat();
    }
    CloseClipboard();
    if (text) {
        state.formats.push_back("text/plain");
        state.text = win32::textOnClipboard();
    }
    if (image)
        state.formats.push_back("application/x-qt-image");
    if (svg)
        state.formats.push_back("image/svg+xml");
    return state;
}

// The screen as Windows reports it: the resolution that the display's size
// in millimetres gives, the logical one, and the ratio that enlarges the
// window (none: the program is not aware of the display's scaling).
JsonObject Win32ScriptTarget::screen(Form&)
{
    HDC screen = GetDC(nullptr);
    const double millimetres = GetDeviceCaps(screen, VERTSIZE);
    const double pixels = GetDeviceCaps(screen, VERTRES);
    const double logical = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    JsonObject shown{{"platform", std::string("windows")}};
    shown.insert("physicalDpi", millimetres > 0 ? pixels * 25.4 / millimetres : logical);
    shown.insert("logicalDpi", logical);
    shown.insert("devicePixelRatio", 1.0);
    return shown;
}

std::vector<SystemMenuItem> Win32ScriptTarget::systemMenu(Form& window)
{
    return win32::formWindow(window).systemMenuItems();
}

MenuChoice Win32ScriptTarget::chooseSystemCommand(Form& window, std::string_view text)
{
    win32::FormWindow& shown = win32::formWindow(window);
    const SystemMenuItem* found = nullptr;
    if (!findSystemCommand(shown.systemMenuItems(), text, found))
        return MenuChoice::Unknown;
    if (!found->enabled)
        return MenuChoice::Disabled;
    shown.runSystemCommand(found->command);
    return MenuChoice::Done;
}

std::vector<GameMenuItem> Win32ScriptTarget::gameMenu(Form& window)
{
    std::vector<GameMenuItem> items;
    for (const win32::FormWindow::Command& command : win32::formWindow(window).commands())
        items.push_back({command.separator, command.separator ? std::string() : command.text, command.keys,
                         command.separator || command.enabled});
    return items;
}

MenuChoice Win32ScriptTarget::chooseGameCommand(Form& window, std::string_view text)
{
    win32::FormWindow& shown = win32::formWindow(window);
    const auto& commands = shown.commands();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (commands[i].separator || commands[i].text != text)
            continue;
        if (!commands[i].enabled)
            return MenuChoice::Disabled;
        shown.chooseCommand(i);
        return MenuChoice::Done;
    }
    return MenuChoice::Unknown;
}

}  // namespace minaris::script
