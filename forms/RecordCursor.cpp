#include "forms/RecordCursor.h"

#include <algorithm>

namespace minaris::forms {

namespace {

bool isEventCode(std::int16_t value) { return value >= firstEventCode && value <= lastEventCode; }

}  // namespace

RecordCursor::RecordCursor(std::span<const std::uint8_t> bytes, std::size_t offset) : bytes_(bytes), offset_(offset) { }

CursorStatus RecordCursor::readUInt16(std::uint16_t& out)
{
    if (bytes_.size() < 2 || offset_ > bytes_.size() - 2)
        return CursorStatus::Truncated;
    out = static_cast<std::uint16_t>(bytes_[offset_] | (bytes_[offset_ + 1] << 8));
    offset_ += 2;
    return CursorStatus::Ok;
}

CursorStatus RecordCursor::readInt16(std::int16_t& out)
{
    std::uint16_t value = 0;
    CursorStatus status = readUInt16(value);
    if (status == CursorStatus::Ok)
        out = static_cast<std::int16_t>(value);
    return status;
}

CursorStatus RecordCursor::readInt32(std::int32_t& out)
{
    if (bytes_.size() < 4 || offset_ > bytes_.size() - 4)
        return CursorStatus::Truncated;
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | bytes_[offset_ + i];
    out = static_cast<std::int32_t>(value);
    offset_ += 4;
    return CursorStatus::Ok;
}

CursorStatus RecordCursor::readString(Text& out, int limit)
{
    if (offset_ >= bytes_.size())
        return CursorStatus::Truncated;
    auto begin = bytes_.begin() + static_cast<std::ptrdiff_t>(offset_);
    auto zero = std::find(begin, bytes_.end(), std::uint8_t{0});
    if (zero == bytes_.end())
        return CursorStatus::Truncated;
    auto length = static_cast<std::size_t>(zero - begin);
    if (limit > 0 && length > static_cast<std::size_t>(limit))
        return CursorStatus::StringTooLong;
    out.assign(begin, zero);
    offset_ += length + 1;
    return CursorStatus::Ok;
}

CursorStatus RecordCursor::skip(std::size_t count)
{
    if (offset_ > bytes_.size() || count > bytes_.size() - offset_)
        return CursorStatus::Truncated;
    offset_ += count;
    return CursorStatus::Ok;
}

// The list has no count: entries go on while the next word is an event code,
// and the first word that is not one closes the list.
CursorStatus RecordCursor::readEventList(EventList& out)
{
    const std::size_t start = offset_;
    auto fail = [&](CursorStatus status) {
        offset_ = start;
        return status;
    };

    EventList list;
    list.end = 0;
    if (CursorStatus status = readInt16(list.lead); status != CursorStatus::Ok)
        return fail(status);
    for (;;) {
        std::int16_t word = 0;
        if (CursorStatus status = readInt16(word); status != CursorStatus::Ok)
            return fail(status);
        if (!isEventCode(word)) {
            list.end = word;
            break;
        }
        EventEntry entry{word, {}};
        CursorStatus status = readString(entry.name, eventNameLimit);
        if (status == CursorStatus::StringTooLong)
            return fail(CursorStatus::BadEventList);
        if (status != CursorStatus::Ok)
            return fail(status);
        list.entries.push_back(std::move(entry));
    }
    out = std::move(list);
    return CursorStatus::Ok;
}

}  // namespace minaris::forms
