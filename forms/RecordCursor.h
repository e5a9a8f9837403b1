#pragma once
// One cursor over a record's bytes. Every read either succeeds or reports why it
// could not; nothing is ever read past the end.
#include <cstddef>
#include <cstdint>
#include <span>

#include "forms/RecordFormat.h"

namespace minaris::forms {

enum class CursorStatus {
    Ok,
    Truncated,      // the record ends inside the value (a string without its zero byte too)
    StringTooLong,  // a string longer than its limit
    BadEventList,   // an event name over its limit
};

class RecordCursor {
public:
    explicit RecordCursor(std::span<const std::uint8_t> bytes, std::size_t offset = headerSize);

    CursorStatus readInt16(std::int16_t& out);
    CursorStatus readUInt16(std::uint16_t& out);
    CursorStatus readInt32(std::int32_t& out);
    // limit 0: no limit. On StringTooLong the cursor stays where it was.
    CursorStatus readString(Text& out, int limit);
    CursorStatus skip(std::size_t count);
    CursorStatus readEventList(EventList& out);

    std::size_t offset() const { return offset_; }
    std::size_t size() const { return bytes_.size(); }
    bool atEnd() const { return offset_ >= bytes_.size(); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t offset_;
};

}  // namespace minaris::forms
