/*
 * Compares the bytes that a RecordWriter produces with sequences written out by hand, so the
 * layout is pinned without help from the reading side. The header is checked on its own; the other
 * tests switch it off, which lets their expected bytes begin with the value itself. Calls can be
 * chained, and their output follows in call order.
 */
#include "forms/RecordWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace minaris::forms {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(RecordWriter, StartsWithTheHeaderUnlessAskedNotTo)
{
    EXPECT_EQ(RecordWriter().record(), (Bytes{'Q', 'Z', 1, 0, 1, 0}));
    // Ties the shared constant to what is really written: six bytes.
    EXPECT_EQ(RecordWriter().record().size(), headerSize);
    EXPECT_TRUE(RecordWriter(false).record().empty());
}

TEST(RecordWriter, WritesValuesLittleEndianWithoutPadding)
{
    struct Row {
        const char* label;
        std::function<void(RecordWriter&)> write;
        Bytes expected;
    };
    // CREATE is a tag word followed by three 16-bit values, low byte first: 0x0800 becomes 0x00,
    // 0x08.
    const Row rows[] = {
        {"int16 negative", [](RecordWriter& w) { w.int16(-2); }, {0xFE, 0xFF}},
        {"int16 low byte first", [](RecordWriter& w) { w.int16(0x1234); }, {0x34, 0x12}},
        {"uint16 high bit set", [](RecordWriter& w) { w.uint16(0xC401); }, {0x01, 0xC4}},
        {"int32 colour, red low", [](RecordWriter& w) { w.int32(0x00FF0000); }, {0x00, 0x00, 0xFF, 0x00}},
        {"int32 minus one", [](RecordWriter& w) { w.int32(-1); }, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"tag", [](RecordWriter& w) { w.tag(Tag::Events); }, {80, 0}},
        {"raw tag", [](RecordWriter& w) { w.rawTag(-3); }, {0xFD, 0xFF}},
        {"string ends with one zero", [](RecordWriter& w) { w.string("ab"); }, {'a', 'b', 0}},
        {"empty string is its zero", [](RecordWriter& w) { w.string(""); }, {0}},
        {"cp932 bytes kept as they are",
         [](RecordWriter& w) { w.string("\x83\x7E\x81\x40"); },
         {0x83, 0x7E, 0x81, 0x40, 0}},
        {"bytes as they are",
         [](RecordWriter& w) {
             w.bytes({1, 0, 11, 0});
         },
         {1, 0, 11, 0}},
        {"create", [](RecordWriter& w) { w.create(8, 0x0800, 0x0001); }, {10, 0, 8, 0, 0x00, 0x08, 0x01, 0x00}},
        {"end", [](RecordWriter& w) { w.end(); }, {2, 0}},
        {"values follow one another",
         [](RecordWriter& w) { w.int16(1).string("A").int32(2); },
         {1, 0, 'A', 0, 2, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // A new writer for each row, since the bytes of earlier calls stay in the record.
        RecordWriter writer(false);
        row.write(writer);
        EXPECT_EQ(writer.record(), row.expected);
    }
}

TEST(RecordWriter, WritesEventListsAsLeadEntriesAndEndWord)
{
    struct Row {
        const char* label;
        EventList events;
        Bytes expected;
    };
    // An entry with an empty name is still written, as its code and a lone zero byte: 100, 0, 0.
    // The end word is written as given, so 0x7FFF becomes 0xFF, 0x7F.
    const Row rows[] = {
        {"no entries", {1, {}, 2}, {1, 0, 2, 0}},
        {"one entry", {1, {{101, "B_ON"}}, 2}, {1, 0, 101, 0, 'B', '_', 'O', 'N', 0, 2, 0}},
        {"entries in order, any end word",
         {-1, {{117, "Q"}, {100, ""}}, 0x7FFF},
         {0xFF, 0xFF, 117, 0, 'Q', 0, 100, 0, 0, 0xFF, 0x7F}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(RecordWriter(false).eventList(row.events).record(), row.expected);
    }
}

}  // namespace
}  // namespace minaris::forms
