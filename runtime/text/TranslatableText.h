#pragma once
// A text that the player sees translated, marked where it is written: its
// context and its Japanese source text as they stand in the source file.
// lupdate reads MINARIS_TR as QT_TRANSLATE_NOOP and MINARIS_TR_N as
// QT_TRANSLATE_N_NOOP (the lupdate target passes -tr-function-alias), so
// every marked text is in the catalogue with its file and line. No Qt here:
// the game and the runtime's core mark their texts without a toolkit, and a
// platform translates them where it shows them.

namespace minaris {

struct TranslatableText {
    const char* context;
    const char* source;  // UTF-8, Japanese
    // Whether the translation has plural forms, chosen by the text's count.
    bool plural = false;
};

}  // namespace minaris

#define MINARIS_TR(context, source) (::minaris::TranslatableText{context, source, false})
#define MINARIS_TR_N(context, source) (::minaris::TranslatableText{context, source, true})
