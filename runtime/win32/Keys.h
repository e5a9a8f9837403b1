#pragma once
// Keys as the Windows program takes them: a chord is a virtual key with its
// modifiers, read from Qt's portable key text that the forms and the game
// give ("F1", "Ctrl+Shift+Z", "Return"), and from a key message with the
// keyboard's state as it stands.
#include <windows.h>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace minaris::win32 {

struct Chord {
    UINT key = 0;  // a virtual key
    bool control = false;
    bool shift = false;
    bool alt = false;
    friend bool operator==(const Chord&, const Chord&) = default;
};

// One chord of the portable text; nothing for one that names no key here.
std::optional<Chord> chordOf(std::string_view portable);
// The chords of a sequence, parted by commas ("Ctrl+K, Ctrl+C").
std::optional<std::vector<Chord>> chordsOf(std::string_view portable);
// The chord of a key-down message, the keypad's keys as the same keys
// elsewhere.
Chord chordOf(const MSG& message);
// Whether the key is a modifier, which is no chord of its own.
bool isModifierKey(UINT key);

// The keys of a form's window: each a key press handled before the control
// that has the focus sees it, as a shortcut of the window.
class WindowKeys {
public:
    enum class Focus { Anywhere, Within, Outside };

    // The first key added for a chord that applies wins. With
    // leftToTextFields, an edit box that has the focus keeps undo and redo.
    void add(Chord chord, std::function<void()> action, Focus focus = Focus::Anywhere, HWND control = nullptr,
             bool leftToTextFields = false);
    int addSequence(std::vector<Chord> chords, std::function<void()> action);
    void removeSequence(int handle);

    // Runs the key that the chord is, as the focus stands; false when none.
    bool press(Chord chord, HWND focus);

private:
    struct Key {
        Chord chord;
        std::function<void()> action;
        Focus focus;
        HWND control;
        bool leftToTextFields;
    };
    struct Sequence {
        int handle;
        std::vector<Chord> chords;
        std::function<void()> action;
    };
    bool pressSequence(Chord chord, HWND focus);

    std::vector<Key> keys_;
    std::vector<Sequence> sequences_;
    std::vector<Chord> typed_;
    int nextHandle_ = 0;
};

// Whether a window is an edit box that takes typing.
bool isEditableTextField(HWND window);

}  // namespace minaris::win32
