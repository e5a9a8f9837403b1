#include "forms/MainFormKeys.h"

namespace minaris::forms {

namespace {

struct KeyedButton {
    const char* keys;
    const char* button;
    const char* focus;  // nullptr: from anywhere in the window
};

constexpr KeyedButton keyedButtons[] = {
    {"F1", "BUTTON1", nullptr}, {"F2", "BUTTON2", nullptr}, {"F3", "BUTTON3", nullptr},
    {"F4", "BUTTON4", nullptr}, {"F5", "BUTTON5", nullptr},
    {"Return", "BUTTON6", "EDIT1"}, {"Enter", "BUTTON6", "EDIT1"},
};

}  // namespace

void addMainFormKeys(Form& form)
{
    for (const KeyedButton& k : keyedButtons) {
        Control* button = form.findControl(k.button);
        Control* focus = k.focus ? form.findControl(k.focus) : nullptr;
        if (button && button->kind() == ObjectKind::Button && (!k.focus || focus))
            form.clickOnKey(k.keys, *button, focus);
    }
}

}  // namespace minaris::forms
