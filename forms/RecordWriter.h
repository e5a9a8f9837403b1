#pragma once
// Writes form description records: the build-time tool makes the main form's
// record with it, and tests make faulty ones.
#include <cstdint>
#include <vector>

#include "forms/RecordFormat.h"

namespace minaris::forms {

class RecordWriter {
public:
    // Starts with the header "QZ", 1, 1; pass false for a record without one.
    explicit RecordWriter(bool withHeader = true);

    RecordWriter& tag(Tag value);
    RecordWriter& rawTag(std::int16_t value);  // any int16, for faulty records
    RecordWriter& int16(std::int16_t value);
    RecordWriter& uint16(std::uint16_t value);
    RecordWriter& int32(std::int32_t value);
    RecordWriter& string(const Text& cp932);  // the bytes, then one zero byte
    RecordWriter& bytes(const std::vector<std::uint8_t>& raw);
    RecordWriter& eventList(const EventList& events);

    // Short forms of the items used most.
    RecordWriter& create(std::int16_t kind, std::uint16_t flags, std::uint16_t flags2);
    RecordWriter& end() { return tag(Tag::End); }

    const std::vector<std::uint8_t>& record() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace minaris::forms
