#include "game/MainFormSpeech.h"

#include "runtime/text/TranslatableText.h"
#include "runtime/text/Utf8Text.h"

namespace minaris {

namespace {

// Marked in the main form's context, in which the runtime looks up what a
// control holds.
struct Spoken {
    const char* control;
    const char* name;         // nullptr: the control's own
    const char* description;  // nullptr: none
};

constexpr Spoken spoken[] = {
    {"BUTTON1", nullptr, MINARIS_TR("MainForm", "1 番目から 4 番目を逆順にする").source},
    {"BUTTON2", nullptr, MINARIS_TR("MainForm", "2 番目から 5 番目を逆順にする").source},
    {"BUTTON3", nullptr, MINARIS_TR("MainForm", "5 番目から 8 番目を逆順にする").source},
    {"BUTTON4", nullptr, MINARIS_TR("MainForm", "6 番目から 9 番目を逆順にする").source},
    {"BUTTON5", nullptr, MINARIS_TR("MainForm", "8 番目、9 番目、1 番目、2 番目を逆順にする").source},
    {"BUTTON6", nullptr, MINARIS_TR("MainForm", "問題の手数だけ無作為に操作して新しい問題を作る").source},
    {"BUTTON7", nullptr, MINARIS_TR("MainForm", "問題を解く操作を押す順に示す").source},
    {"BUTTON8", nullptr, MINARIS_TR("MainForm", "問題を作ったときの盤面に戻し、操作の記録を消す").source},
    {"EDIT1", MINARIS_TR("MainForm", "問題の手数").source, nullptr},
    // The numbers of the positions above the board, which would sound like a
    // solved board read on their own.
    {"TEXT2", MINARIS_TR("MainForm", "位置").source, nullptr},
    // The history, the newest at the bottom.
    {"TEXT11", MINARIS_TR("MainForm", "4 手前").source, nullptr},
    {"TEXT12", MINARIS_TR("MainForm", "3 手前").source, nullptr},
    {"TEXT13", MINARIS_TR("MainForm", "2 手前").source, nullptr},
    {"TEXT14", MINARIS_TR("MainForm", "1 手前").source, nullptr},
    {"TEXT15", MINARIS_TR("MainForm", "最新").source, nullptr},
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
