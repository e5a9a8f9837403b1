#pragma once
// A text that the program puts together, kept as what it is made of: a
// marked pattern and its arguments, each argument either a text shown as it
// is (digits, a board) or a composed text of its own. A platform translates
// the pattern and each composed argument, then fills them in; the program's
// own language is the patterns' Japanese with the arguments in place, byte
// for byte the text the program always made.
#include <optional>
#include <vector>

#include "runtime/text/Text.h"
#include "runtime/text/TranslatableText.h"

namespace minaris {

struct ComposedText {
    // %1, %2, ... stand for the arguments in order, %n for the count. A
    // pattern without a source is no pattern: the text is the literal.
    TranslatableText pattern{nullptr, nullptr};
    Text literal;  // code page 932
    std::vector<ComposedText> arguments;
    // Chooses a plural form where the pattern has them.
    std::optional<int> count;

    static ComposedText shownAsIs(Text text)
    {
        ComposedText composed;
        composed.literal = std::move(text);
        return composed;
    }
    bool isLiteral() const { return pattern.source == nullptr; }
};

// The text in the program's own language, in code page 932.
Text japaneseText(const ComposedText& text);

}  // namespace minaris
