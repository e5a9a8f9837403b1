#pragma once
// A code page 932 text written as a JSON string a piece at a time, byte for
// byte as QJsonDocument writes the whole text in its compact form, so that a
// dump of texts millions of bytes long never holds them whole as UTF-8 and
// JSON at once.
#include <functional>
#include <string_view>

#include "runtime/text/SharedText.h"

namespace minaris::script {

// The text as a JSON string, quotes included, converted and handed to
// `write` a stretch at a time.
void writeJsonString(std::string_view cp932, const std::function<void(std::string_view)>& write);

// The same of a shared text; one made on demand is made and handed on a
// stretch at a time, never whole.
void writeJsonText(const SharedText& text, const std::function<void(std::string_view)>& write);

}  // namespace minaris::script
