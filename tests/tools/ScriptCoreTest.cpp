// The driver's core against what the desktop's driver wrote and read with Qt
// (the tables of ScriptCoreCases.h, checked against Qt in ScriptJsonTest.cpp).
// Nothing here needs Qt: a platform's build runs it on its own compiler and
// library, where a number's digits or a text's escapes could come out
// otherwise.
#include <gtest/gtest.h>

#include "tests/tools/ScriptCoreCases.h"

namespace minaris::script {
namespace {

TEST(ScriptCore, WritesTheJsonThatQtWrites)
{
    for (const cases::Written& c : cases::writtenValues()) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(toJson(c.value), c.json);
    }
}

TEST(ScriptCore, ReadsTheChordsThatQtReads)
{
    for (const cases::Read& c : cases::readChords()) {
        SCOPED_TRACE(c.operand);
        const std::optional<std::vector<KeyChord>> read = parseKeyChords(c.operand);
        ASSERT_EQ(read.has_value(), c.chords.has_value());
        if (read) {
            EXPECT_EQ(*read, *c.chords);
        }
    }
}

}  // namespace
}  // namespace minaris::script
