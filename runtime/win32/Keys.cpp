/*
 * Turns portable key text and key messages into the same Chord form, then matches a pressed chord
 * against a window's keys. The text parsers return nothing when any part fails, so no half-read
 * chord gets through. A press is tried first against the sequences, which remember in typed_ the
 * chords pressed so far, and only then against the single keys in the order they were added. The
 * caller passes the window that has the focus, since some keys depend on it and edit boxes keep
 * certain editing chords.
 */
#include "runtime/win32/Keys.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace minaris::win32 {

namespace {

struct NamedKey {
    const char* name;
    UINT key;
};

// Qt's portable names of the keys that have no character of their own.
constexpr NamedKey namedKeys[] = {
    {"Esc", VK_ESCAPE},     {"Escape", VK_ESCAPE}, {"Tab", VK_TAB},         {"Backspace", VK_BACK},
    {"Return", VK_RETURN},  {"Enter", VK_RETURN},  {"Ins", VK_INSERT},      {"Insert", VK_INSERT},
    {"Del", VK_DELETE},     {"Delete", VK_DELETE}, {"Pause", VK_PAUSE},     {"Print", VK_SNAPSHOT},
    {"Home", VK_HOME},      {"End", VK_END},       {"Left", VK_LEFT},       {"Up", VK_UP},
    {"Right", VK_RIGHT},    {"Down", VK_DOWN},     {"PgUp", VK_PRIOR},      {"PgDown", VK_NEXT},
    {"Space", VK_SPACE},    {"Menu", VK_APPS},     {"Help", VK_HELP},       {"Clear", VK_CLEAR},
};

// Qt's portable names are matched without regard to case.
bool sameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Strips blanks only, not tabs. The result is a view into the caller's text and lives no longer
// than it.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

std::optional<UINT> keyOf(std::string_view name)
{
    if (name.size() == 1) {
        const char c = char(std::toupper(static_cast<unsigned char>(name[0])));
        // The virtual keys of letters and digits equal their upper-case ASCII codes, so "k" and
        // "K" both give 'K'; Shift has to be named as a modifier.
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            return UINT(c);
        switch (c) {
        case ' ': return VK_SPACE;
        case '-': return VK_OEM_MINUS;
        case '+': return VK_OEM_PLUS;
        case ',': return VK_OEM_COMMA;
        case '.': return VK_OEM_PERIOD;
        default: return std::nullopt;
        }
    }
    // "F" alone was taken as a letter above. "F12" gives VK_F1 + 11, while "F0" and "F25" name no
    // key.
    if ((name[0] == 'F' || name[0] == 'f') && name.size() <= 3) {
        int number = 0;
        for (char c : name.substr(1)) {
            if (c < '0' || c > '9')
                return std::nullopt;
            number = number * 10 + (c - '0');
        }
        if (number >= 1 && number <= 24)
            return UINT(VK_F1 + number - 1);
        return std::nullopt;
    }
    for (const NamedKey& named : namedKeys) {
        if (sameName(named.name, name))
            return named.key;
    }
    return std::nullopt;
}

// The high bit means held down; the low bit is only the toggle state. GetKeyState follows the
// messages taken from the queue, so it fits the key message being handled.
bool down(int key) { return (GetKeyState(key) & 0x8000) != 0; }

}  // namespace

std::optional<Chord> chordOf(std::string_view portable)
{
    Chord chord;
    std::string_view rest = trimmed(portable);
    // The modifiers, each before a '+', then the key, which may be '+' itself.
    for (;;) {
        const std::size_t plus = rest.find('+');
        // A plus at the start or the end is no separator. "Ctrl++" drops "Ctrl+" and leaves "+",
        // which then stands as the key.
        if (plus == std::string_view::npos || plus == 0 || plus + 1 == rest.size())
            break;
        const std::string_view modifier = rest.substr(0, plus);
        if (sameName(modifier, "Ctrl"))
            chord.control = true;
        else if (sameName(modifier, "Shift"))
            chord.shift = true;
        else if (sameName(modifier, "Alt"))
            chord.alt = true;
        else if (!sameName(modifier, "Meta") && !sameName(modifier, "Num"))
            return std::nullopt;
        rest.remove_prefix(plus + 1);
    }
    const std::optional<UINT> key = keyOf(rest);
    if (!key)
        return std::nullopt;
    chord.key = *key;
    return chord;
}

std::optional<std::vector<Chord>> chordsOf(std::string_view portable)
{
    std::vector<Chord> chords;
    while (!portable.empty()) {
        // A comma that stands alone after another comma is the key itself.
        std::size_t comma = portable.find(',', portable.front() == ',' ? 1 : 0);
        const std::optional<Chord> chord = chordOf(portable.substr(0, comma));
        if (!chord)
            return std::nullopt;
        chords.push_back(*chord);
        if (comma == std::string_view::npos)
            break;
        portable.remove_prefix(comma + 1);
        // The blanks must go before the next round, whose test for a leading comma looks at the
        // first character: "K, ," gives K and then the comma key.
        portable = trimmed(portable);
    }
    if (chords.empty())
        return std::nullopt;
    return chords;
}

Chord chordOf(const MSG& message)
{
    Chord chord;
    chord.key = UINT(message.wParam);
    // The keypad's digits, as the same digits elsewhere.
    if (chord.key >= VK_NUMPAD0 && chord.key <= VK_NUMPAD9)
        chord.key = UINT('0' + (chord.key - VK_NUMPAD0));
    chord.control = down(VK_CONTROL);
    chord.shift = down(VK_SHIFT);
    // Bit 29 is set when Alt was held for the message. The message type alone would not do, as F10
    // without Alt also arrives as WM_SYSKEYDOWN.
    chord.alt = down(VK_MENU) || (message.message == WM_SYSKEYDOWN && (message.lParam & (1 << 29)));
    return chord;
}

bool isModifierKey(UINT key)
{
    switch (key) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_LSHIFT:
    case VK_RSHIFT:
    case VK_LCONTROL:
    case VK_RCONTROL:
    case VK_LMENU:
    case VK_RMENU:
    case VK_LWIN:
    case VK_RWIN:
    case VK_CAPITAL:
    case VK_NUMLOCK:
    case VK_SCROLL: return true;
    default: return false;
    }
}

// The class name is compared whole and without regard to case. A name too long for the buffer is
// cut, but still can't equal "Edit".
bool isEditableTextField(HWND window)
{
    wchar_t name[16] = {};
    if (!window || !GetClassNameW(window, name, 16))
        return false;
    return CompareStringOrdinal(name, -1, L"Edit", -1, TRUE) == CSTR_EQUAL &&
        !(GetWindowLongW(window, GWL_STYLE) & ES_READONLY);
}

namespace {

// Covers Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y, but not Ctrl+Shift+Y.
bool isUndoOrRedo(const Chord& chord)
{
    return chord.control && !chord.alt &&
        ((chord.key == 'Z') || (chord.key == 'Y' && !chord.shift));
}

}  // namespace

void WindowKeys::add(Chord chord, std::function<void()> action, Focus focus, HWND control, bool leftToTextFields)
{
    keys_.push_back({chord, std::move(action), focus, control, leftToTextFields});
}

int WindowKeys::addSequence(std::vector<Chord> chords, std::function<void()> action)
{
    // A handle is given out even for an empty sequence, which is not stored; removing that handle
    // later finds nothing.
    const int handle = nextHandle_++;
    if (!chords.empty())
        sequences_.push_back({handle, std::move(chords), std::move(action)});
    return handle;
}

void WindowKeys::removeSequence(int handle)
{
    std::erase_if(sequences_, [handle](const Sequence& sequence) { return sequence.handle == handle; });
    // The chords typed so far may have begun the sequence just removed, so any sequence under way
    // starts over.
    typed_.clear();
}

bool WindowKeys::pressSequence(Chord chord, HWND focus)
{
    // A modifier's own key-down comes before the chord it belongs to. Were it counted, pressing
    // Ctrl for the second half of "Ctrl+K, Ctrl+C" would break the sequence.
    if (sequences_.empty() || isModifierKey(chord.key))
        return false;
    // Works on a copy, so typed_ changes only once the outcome is known.
    std::vector<Chord> typed = typed_;
    typed.push_back(chord);
    const Sequence* whole = nullptr;
    bool begun = false;
    for (const Sequence& sequence : sequences_) {
        // The first sequence added wins among equal ones. A complete match also runs at once even
        // if a longer sequence begins the same way, so with "Ctrl+K" present "Ctrl+K, Ctrl+C" is
        // never reached.
        if (sequence.chords == typed && !whole)
            whole = &sequence;
        else if (sequence.chords.size() > typed.size() && std::equal(typed.begin(), typed.end(), sequence.chords.begin()))
            begun = true;
    }
    if (!whole && !begun) {
        // A chord that breaks a sequence begun ends it, and is taken with it.
        const bool broken = !typed_.empty();
        typed_.clear();
        return broken;
    }
    // An edit box keeps its editing keys.
    if (isEditableTextField(focus) && typed.size() == 1 && chord.control &&
        (isUndoOrRedo(chord) || chord.key == 'A' || chord.key == 'C' || chord.key == 'V' || chord.key == 'X'))
        return false;
    if (!whole) {
        typed_ = typed;
        return true;
    }
    typed_.clear();
    // The action may remove its own sequence or add others, which would leave the pointer into
    // sequences_ dangling; hence the copy, and typed_ is cleared beforehand.
    const std::function<void()> action = whole->action;
    action();
    return true;
}

bool WindowKeys::press(Chord chord, HWND focus)
{
    if (pressSequence(chord, focus))
        return true;
    for (const Key& key : keys_) {
        if (!(key.chord == chord))
            continue;
        if (key.focus != Focus::Anywhere) {
            // A key tied to a control is passed over once that control's window is gone, or if
            // none was given.
            if (!key.control || !IsWindow(key.control))
                continue;
            // The control's descendants count as within it. With no focus at all, within is false,
            // so Outside keys apply and Within keys don't.
            const bool within = focus && (focus == key.control || IsChild(key.control, focus));
            if (within != (key.focus == Focus::Within))
                continue;
        }
        if (key.leftToTextFields && isEditableTextField(focus) && isUndoOrRedo(chord))
            continue;
        // The action may open a menu or add keys; a copy of it runs.
        const std::function<void()> action = key.action;
        action();
        // Returns without touching the iterator again, since the action may have changed keys_.
        return true;
    }
    return false;
}

}  // namespace minaris::win32
