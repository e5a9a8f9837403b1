#include "forms/RecordWriter.h"

namespace minaris::forms {

RecordWriter::RecordWriter(bool withHeader)
{
    if (withHeader) {
        bytes_ = {'Q', 'Z'};
        int16(1);
        int16(1);
    }
}

RecordWriter& RecordWriter::tag(Tag value) { return int16(static_cast<std::int16_t>(value)); }

RecordWriter& RecordWriter::rawTag(std::int16_t value) { return int16(value); }

RecordWriter& RecordWriter::int16(std::int16_t value) { return uint16(static_cast<std::uint16_t>(value)); }

RecordWriter& RecordWriter::uint16(std::uint16_t value)
{
    bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
    return *this;
}

RecordWriter& RecordWriter::int32(std::int32_t value)
{
    auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes_.push_back(static_cast<std::uint8_t>((bits >> shift) & 0xFF));
    return *this;
}

RecordWriter& RecordWriter::string(const Text& cp932)
{
    bytes_.insert(bytes_.end(), cp932.begin(), cp932.end());
    bytes_.push_back(0);
    return *this;
}

RecordWriter& RecordWriter::bytes(const std::vector<std::uint8_t>& raw)
{
    bytes_.insert(bytes_.end(), raw.begin(), raw.end());
    return *this;
}

RecordWriter& RecordWriter::eventList(const EventList& events)
{
    int16(events.lead);
    for (const EventEntry& entry : events.entries) {
        int16(entry.code);
        string(entry.name);
    }
    return int16(events.end);
}

RecordWriter& RecordWriter::create(std::int16_t kind, std::uint16_t flags, std::uint16_t flags2)
{
    return tag(Tag::Create).int16(kind).uint16(flags).uint16(flags2);
}

}  // namespace minaris::forms
