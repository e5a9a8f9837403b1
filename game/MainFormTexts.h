#pragma once
// The texts that the main form's controls show in Japanese: the captions its
// record carries, and what the module writes into its labels. They come to
// the runtime as the controls' bytes, not as marked texts, so they are marked
// here, in the context the runtime looks up what a control holds in
// ("MainForm"). A number the module writes stands as %1.
#include <span>

#include "runtime/text/TranslatableText.h"

namespace minaris {

std::span<const TranslatableText> mainFormTexts();

// The game's texts in the forms in which they reach the runtime as bytes,
// already put together (a command's name, a message, the news), in the game's
// context ("Minaris"). The runtime finds such a text whole, by its pattern
// (each number %1, %2, ...) or part by part between the list commas.
std::span<const TranslatableText> gameTextsAsBytes();

}  // namespace minaris
