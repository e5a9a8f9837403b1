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
// refused key; else the text, case converted.
std::optional<QString> typedText(const QKeyEvent& event, const TypingRules& rules);

// Typed and pasted text that would grow past the box's width is refused; text
// set by the program is not checked.
void limitToWidth(QLineEdit* edit);

}  // namespace minaris
