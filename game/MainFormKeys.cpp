#include "game/MainFormKeys.h"

namespace minaris {

namespace {

struct KeyedButton {
    const char* keys;
    const char* button;
    const char* focus;  // nullptr: from anywhere in the window
    FormKeys::KeyFocus where = FormKeys::KeyFocus::Within;
};

constexpr FormKeys::KeyFocus outside = FormKeys::KeyFocus::Outside;

constexpr KeyedButton keyedButtons[] = {
    {"F1", "BUTTON1", nullptr},
    {"F2", "BUTTON2", nullptr},
    {"F3", "BUTTON3", nullptr},
    {"F4", "BUTTON4", nullptr},
    {"F5", "BUTTON5", nullptr},
    {"Return", "BUTTON6", "EDIT1"},
    {"Enter", "BUTTON6", "EDIT1"},
    // 問題作成 has the focus from the start, and there Return presses it as
    // Space does; on the other buttons Return stays what it was, nothing. Not
    // the keypad's Enter, which a screen reader's keys include (Orca's Where
    // Am I), lest a key that slipped past the reader make a problem.
    {"Return", "BUTTON6", "BUTTON6"},
    // For keyboards whose function keys need a modifier held: the digits,
    // which the count box takes as typing while it has the focus.
    {"1", "BUTTON1", "EDIT1", outside},
    {"2", "BUTTON2", "EDIT1", outside},
    {"3", "BUTTON3", "EDIT1", outside},
    {"4", "BUTTON4", "EDIT1", outside},
    {"5", "BUTTON5", "EDIT1", outside},
    {"Ctrl+N", "BUTTON6", nullptr},
};

// The count box, reached without Tab (which moves no focus): Ctrl+L, the key
// that puts the focus in a browser's one text field, the address bar. Neither
// the count box's editing (Ctrl+A, C, V, X, Z, Y), the game's keys, the
// menus' (F10, Shift+F10, the Menu key) nor a screen reader's (the Orca key's
// chords, the keypad) take it.
constexpr const char* countBoxKey = "Ctrl+L";

// The first focus: the button that begins a game, so that a player who starts
// with the keyboard (Space, Return) makes a problem, as a click there does.
constexpr const char* firstFocus = "BUTTON6";

}  // namespace

void addMainFormKeys(Form& form)
{
    for (const KeyedButton& k : keyedButtons) {
        Control* button = form.controls().find(k.button);
        Control* focus = k.focus ? form.controls().find(k.focus) : nullptr;
        if (button && button->kind() == ObjectKind::Button && (!k.focus || focus))
            form.keys().clickOnKey(k.keys, *button, focus, k.where);
    }
    if (Control* countBox = form.controls().find("EDIT1"); countBox && countBox->kind() == ObjectKind::Edit)
        form.keys().clickOnKey(countBoxKey, *countBox);
    if (Control* first = form.controls().find(firstFocus); first && first->kind() == ObjectKind::Button)
        form.keys().setFirstFocus(*first);
}

}  // namespace minaris
