#include "runtime/text/ComposedText.h"

#include <string>

#include "runtime/text/Utf8Text.h"

namespace minaris {

Text japaneseText(const ComposedText& text)
{
    if (text.isLiteral())
        return text.literal;
    // '%' and the digits are below every trail byte of code page 932, so a
    // marker found byte by byte is never half of a double-byte character.
    const Text pattern = textFromUtf8(text.pattern.source);
    Text result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size()) {
            const char next = pattern[i + 1];
            if (next == 'n' && text.count) {
                result += std::to_string(*text.count);
                ++i;
                continue;
            }
            if (next >= '1' && next <= '9' && std::size_t(next - '1') < text.arguments.size()) {
                result += japaneseText(text.arguments[std::size_t(next - '1')]);
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}

}  // namespace minaris
