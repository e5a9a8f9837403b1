#pragma once
// The catalogue of a language the Windows program translates its texts into,
// made at build time from the same Qt Linguist source as the desktop's
// (translations/), and looked up as Qt's translator looks up its own.
#include <span>
#include <string_view>

namespace minaris::win32 {

struct CatalogueMessage {
    const char* context;
    const char* source;  // UTF-8, Japanese
    const char* singular;
    const char* plural;  // nullptr for a message without plural forms
};

std::span<const CatalogueMessage> englishCatalogue();

// A message's translation by context and source, for a count (n < 0 for
// none), as Qt's translator gives it: the first form without a count or for
// one, the second for any other count, and nothing (nullptr) when the
// message has no such form or is not there.
const char* translate(std::string_view context, std::string_view source, int n = -1);

}  // namespace minaris::win32
