#pragma once
// The edit boxes' typing rules, shared by the single-line and the multi-line
// box, and the width limit of a box that does not scroll sideways.
#include <QKeyEvent>
#include <QLineEdit>
#include <optional>

#include "runtime/qt/controls/EditBox.h"

namespace minaris {

struct TypingRules {
    bool digitsOnly = false;
    EditBox::Case letterCase = EditBox::Case::AsTyped;
};

// What a key puts in under the rules: nothing (nullopt)
// for a key that types no text, which goes its usual way; an empty text for a
// refused key; else the text, case converted. A key of several characters
// puts in what each of them would.
std::optional<QString> typedText(const QKeyEvent& event, const TypingRules& rules);

// A key that carries several characters at once (an input method's word, a
// run that a script types) pressed as one key per character, each through
// press: for a box that takes or refuses each character by the room left, so
// that the run does what typing it key by key does. False, pressing nothing,
// for a key of one character or none.
template <typename Press>
bool pressEachCharacter(const QKeyEvent& event, Press press)
{
    const QString text = event.text();
    const bool oneCharacter = text.size() == 1 || (text.size() == 2 && text.at(0).isHighSurrogate());
    if (event.type() != QEvent::KeyPress || text.isEmpty() || oneCharacter)
        return false;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype length = text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        QKeyEvent one(QEvent::KeyPress, Qt::Key_unknown, event.modifiers(), text.mid(at, length));
        press(one);
        at += length;
    }
    return true;
}

// The bytes that a box's text takes as the game's text: code page 932, each
// line's end as CR LF. In time linear in the text's length.
qsizetype keptBytes(const QString& text);

// The longest start of text, whole characters, that takes at most room bytes
// as keptBytes counts them; it looks at no more characters than that.
QString startWithin(const QString& text, qsizetype room);

// The bytes that a box's text may still grow by, keptBytes counted, when what
// is selected is replaced: an edit box holds as much as a caption.
qsizetype roomLeft(const QString& text, const QString& selected);

// A single-line box holds as much as a caption: an edit that would make its
// text longer is refused. Typing and pasting cut what they put in to the room
// left before it comes to that; text set by the program is not checked.
void limitToCaption(QLineEdit* edit);

// Typed and pasted text that would grow past the box's width is refused, as is
// text past a caption's length; text set by the program is not checked.
void limitToWidth(QLineEdit* edit);
bool limitedToWidth(const QLineEdit& edit);

}  // namespace minaris
