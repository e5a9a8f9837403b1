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

// The game's messages and news as they read once put together, for a text
// that reaches the runtime as bytes rather than composed (Services::message
// and announce of a Text, a control's text): the runtime finds it whole, by
// its pattern (each number %1, %2, ...) or part by part between the list
// commas. The rest of the forms it takes there (the commands, "変換回数 %1",
// "操作順序 %1", ...) are the game's own patterns (game/GameText.cpp), in the
// same context ("Minaris").
std::span<const TranslatableText> gameTextsAsBytes();

}  // namespace minaris
