#include "game/MainFormSpeech.h"

#include "runtime/text/Utf8Text.h"

namespace minaris {

namespace {

struct Spoken {
    const char* control;
    const char* name;         // nullptr: the control's own
    const char* description;  // nullptr: none
};

constexpr Spoken spoken[] = {
    {"BUTTON1", nullptr, "1 番目から 4 番目を逆順にする"},
    {"BUTTON2", nullptr, "2 番目から 5 番目を逆順にする"},
    {"BUTTON3", nullptr, "5 番目から 8 番目を逆順にする"},
    {"BUTTON4", nullptr, "6 番目から 9 番目を逆順にする"},
    {"BUTTON5", nullptr, "8 番目、9 番目、1 番目、2 番目を逆順にする"},
    {"BUTTON6", nullptr, "問題の手数だけ無作為に操作して新しい問題を作る"},
    {"BUTTON7", nullptr, "問題を解く操作を押す順に示す"},
    {"BUTTON8", nullptr, "問題を作ったときの盤面に戻し、操作の記録を消す"},
    {"EDIT1", "問題の手数", nullptr},
    // The history, the newest at the bottom.
    {"TEXT11", "4 手前", nullptr},
    {"TEXT12", "3 手前", nullptr},
    {"TEXT13", "2 手前", nullptr},
    {"TEXT14", "1 手前", nullptr},
    {"TEXT15", "最新", nullptr},
};

struct Caption {
    const char* label;
    const char* named;
};

constexpr Caption captions[] = {{"TEXT16", "TEXT17"}, {"TEXT18", "TEXT4"}};

}  // namespace

void addMainFormSpeech(Form& form)
{
    for (const Spoken& s : spoken) {
        Control* control = form.controls().find(s.control);
        if (!control)
            continue;
        if (s.name)
            control->setSpokenName(textFromUtf8(s.name));
        if (s.description)
            control->setSpokenDescription(textFromUtf8(s.description));
    }
    for (const Caption& c : captions) {
        Control* label = form.controls().find(c.label);
        Control* named = form.controls().find(c.named);
        if (label && named)
            label->setLabelFor(*named);
    }
}

}  // namespace minaris
