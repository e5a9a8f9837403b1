/*
 * Feeds small byte sequences to a RecordCursor and checks the status, the values and the position
 * it ends at. Most cases sit in one table, where perform turns a row into a single cursor call.
 * The remaining tests cover the start behind the header and a round trip of mixed values.
 * RecordWriter supplies the event lists and the round trip's bytes, so a fault in the writer can
 * show up here as well.
 */
#include "forms/RecordCursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/RecordWriter.h"

namespace minaris::forms {
namespace {

using Bytes = std::vector<std::uint8_t>;

enum class Read { Int16, Int32, String, Skip, Events };

struct Row {
    const char* label;
    Bytes bytes;
    Read read;
    // For strings 0 means no limit, as the row with 300 letters shows.
    int limit;  // string limit, or skip count
    CursorStatus status;
    // Stays 0 in the rows that fail: a read that does not succeed leaves the cursor where it was,
    // even if part of the value was there.
    std::size_t offsetAfter;
};

// Drops the value that was read, since the table is about status and position; the round trip
// below compares values.
CursorStatus perform(RecordCursor& cursor, Read read, int limit)
{
    std::int16_t int16 = 0;
    std::int32_t int32 = 0;
    Text text;
    EventList events;
    switch (read) {
    case Read::Int16: return cursor.readInt16(int16);
    case Read::Int32: return cursor.readInt32(int32);
    case Read::String: return cursor.readString(text, limit);
    case Read::Skip: return cursor.skip(static_cast<std::size_t>(limit));
    case Read::Events: return cursor.readEventList(events);
    }
    return CursorStatus::Ok;
}

// Written without a header, so offsets count from the list's lead word. With no entries that is
// the lead and the end word, 4 bytes.
Bytes events(std::initializer_list<EventEntry> entries, std::int16_t end = 2)
{
    return RecordWriter(false).eventList({1, entries, end}).record();
}

Bytes zeroEnded(const std::string& text)
{
    Bytes bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

// The count must not exceed the size, as the unsigned subtraction would wrap round. A list with
// the one entry "A" has 8 bytes; taking 2 removes its end word, taking 1 cuts that word in half.
Bytes withoutLast(Bytes bytes, std::size_t count)
{
    bytes.resize(bytes.size() - count);
    return bytes;
}

// One name on each side of the limit. The 28 letters and their zero byte take 29 bytes, so the
// list ends at 4 + 2 + 29 = 35.
const std::string name28(28, 'N');
const std::string name29(29, 'N');

TEST(RecordCursor, ReportsEachFaultAndMovesOnlyOverWhatItRead)
{
    using enum CursorStatus;
    // The last rows probe the edges of the event codes: 100 and 117 begin an entry, while 99 and
    // 118 end the list and are consumed as its end word.
    const Row rows[] = {
        {"int16", {1, 0}, Read::Int16, 0, Ok, 2},
        {"int16 from one byte", {1}, Read::Int16, 0, Truncated, 0},
        {"int16 from nothing", {}, Read::Int16, 0, Truncated, 0},
        {"int32", {1, 0, 0, 0}, Read::Int32, 0, Ok, 4},
        {"int32 from three bytes", {1, 0, 0}, Read::Int32, 0, Truncated, 0},
        {"string without its zero byte", {'a', 'b', 'c'}, Read::String, 0, Truncated, 0},
        {"string from nothing", {}, Read::String, 0, Truncated, 0},
        {"empty string", {0, 'x'}, Read::String, 4, Ok, 1},
        {"string at its limit", {'a', 'b', 'c', 'd', 0}, Read::String, 4, Ok, 5},
        {"string one over its limit", {'a', 'b', 'c', 'd', 'e', 0}, Read::String, 4, StringTooLong, 0},
        {"string without a limit", zeroEnded(std::string(300, 'x')), Read::String, 0, Ok, 301},
        {"skip to the end", {1, 2, 3}, Read::Skip, 3, Ok, 3},
        {"skip past the end", {1, 2, 3}, Read::Skip, 4, Truncated, 0},
        {"empty event list", events({}), Read::Events, 0, Ok, 4},
        {"event name at its limit", events({{100, name28}}), Read::Events, 0, Ok, 4 + 2 + 29},
        {"event name over its limit", events({{100, name29}}), Read::Events, 0, BadEventList, 0},
        {"event list without its end word", withoutLast(events({{117, "A"}}), 2), Read::Events, 0, Truncated, 0},
        {"event list cut in its end word", withoutLast(events({{117, "A"}}), 1), Read::Events, 0, Truncated, 0},
        {"event name without its zero byte", withoutLast(events({{105, "AB"}}), 3), Read::Events, 0, Truncated, 0},
        {"event list without its lead word", {1}, Read::Events, 0, Truncated, 0},
        {"word below the codes ends the list", events({{100, "A"}}, 99), Read::Events, 0, Ok, 8},
        {"word above the codes ends the list", events({{117, "A"}}, 118), Read::Events, 0, Ok, 8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        RecordCursor cursor(row.bytes, 0);
        EXPECT_EQ(perform(cursor, row.read, row.limit), row.status);
        EXPECT_EQ(cursor.offset(), row.offsetAfter);
    }
}

TEST(RecordCursor, StartsAfterTheHeader)
{
    // The constructor without an offset skips the header by itself, so the first value read is the
    // -7 and the record is then used up.
    const Bytes record = RecordWriter().int16(-7).record();
    RecordCursor cursor(record);
    std::int16_t value = 0;
    ASSERT_EQ(cursor.readInt16(value), CursorStatus::Ok);
    EXPECT_EQ(value, -7);
    EXPECT_TRUE(cursor.atEnd());
}

TEST(RecordCursor, ReadsBackWhatTheWriterWrote)
{
    // The second name has bytes above 0x7F, which must come back unchanged.
    const EventList written{1, {{101, "BUTTON1_ON"}, {117, "\x83\x7E"}}, 2};
    const Bytes record = RecordWriter(false)
                             .int16(-2)
                             .uint16(0xC401)
                             .int32(0x00FF00FF)
                             .int32(-1)
                             .string("\x83\x7E\x83\x69")
                             .eventList(written)
                             .record();
    RecordCursor cursor(record, 0);
    std::int16_t int16 = 0;
    std::uint16_t uint16 = 0;
    std::int32_t colour = 0;
    std::int32_t minusOne = 0;
    Text text;
    EventList read;
    // The record holds no types for these values, so they must be read in the order they were
    // written. Each read is fatal on failure, because the next would start at the wrong place.
    ASSERT_EQ(cursor.readInt16(int16), CursorStatus::Ok);
    ASSERT_EQ(cursor.readUInt16(uint16), CursorStatus::Ok);
    ASSERT_EQ(cursor.readInt32(colour), CursorStatus::Ok);
    ASSERT_EQ(cursor.readInt32(minusOne), CursorStatus::Ok);
    // The limit counts the text without its zero byte: these four bytes just fit.
    ASSERT_EQ(cursor.readString(text, 4), CursorStatus::Ok);
    ASSERT_EQ(cursor.readEventList(read), CursorStatus::Ok);
    EXPECT_TRUE(cursor.atEnd());

    EXPECT_EQ(int16, -2);
    EXPECT_EQ(uint16, 0xC401);
    EXPECT_EQ(colour, 0x00FF00FF);
    EXPECT_EQ(minusOne, -1);
    EXPECT_EQ(text, "\x83\x7E\x83\x69");
    EXPECT_EQ(read.lead, written.lead);
    EXPECT_EQ(read.end, written.end);
    // Checked before the entries are indexed, which would be undefined on a shorter list.
    ASSERT_EQ(read.entries.size(), 2u);
    EXPECT_EQ(read.entries[0].code, 101);
    EXPECT_EQ(read.entries[0].name, "BUTTON1_ON");
    EXPECT_EQ(read.entries[1].code, 117);
    EXPECT_EQ(read.entries[1].name, "\x83\x7E");
}

}  // namespace
}  // namespace minaris::forms
