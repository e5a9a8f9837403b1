#pragma once
// The translations' catalogue as a table, written at build time from the
// Qt Linguist source (tools/web/make_translation_tables.py): what Qt's
// translator finds in the compiled catalogue, for a platform without Qt.
#include <cstddef>
#include <string_view>

namespace minaris::web::catalogue {

struct Message {
    const char* context;
    const char* source;  // UTF-8, Japanese
    bool numerus;        // plural forms, chosen by a count
    int formCount;
    const char* forms[2];  // the translation, or its singular and plural
};

// The catalogue's language, and its messages sorted by context and then
// source (as bytes).
extern const char* const language;
extern const Message messages[];
extern const std::size_t messageCount;

// The translation of that message, as Qt's translator gives it: with a count
// (n >= 0), the plural form that English chooses for it (the first for one,
// the second for any other), which a message without plural forms lacks for
// any count but one; empty when the catalogue has nothing.
std::string_view translate(std::string_view context, std::string_view source, int n = -1);

}  // namespace minaris::web::catalogue
