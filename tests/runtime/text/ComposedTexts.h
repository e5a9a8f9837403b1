#pragma once
// Composed texts for the tests, in a line: a pattern of the context "Test"
// with its arguments and its count.
#include <optional>
#include <utility>
#include <vector>

#include "runtime/text/ComposedText.h"

namespace minaris::test {

inline ComposedText composed(const char* pattern, std::vector<ComposedText> arguments = {},
                             std::optional<int> count = {})
{
    ComposedText text;
    text.pattern = MINARIS_TR("Test", pattern);
    text.arguments = std::move(arguments);
    text.count = count;
    return text;
}

}  // namespace minaris::test
