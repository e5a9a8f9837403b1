#include "bench/hostile_records.h"

#include <algorithm>
#include <span>

#include "forms/RecordWriter.h"
#include "runtime/CreateFlags.h"
#include "runtime/Resources.h"

namespace minaris::bench {

namespace {

using forms::RecordWriter;
using forms::Tag;
using Bytes = std::vector<std::uint8_t>;

constexpr std::int16_t largest = 32767;
constexpr std::int16_t pictureBox = 13;
constexpr std::uint16_t visible = controlFlag::visible;

// The main form's record with items added to the form (after its own, so that
// they win) and controls added at the head of its children. Both go where the
// form's CHILDREN tag stands, just ahead of the first label's CREATE.
Bytes mainFormWith(const RecordWriter& formItems, const RecordWriter& controls)
{
    const Resource* resource = findResource("RCDATA", "MAINFORM");
    if (!resource)
        return {};
    const Bytes main(resource->data, resource->data + resource->size);
    const Bytes firstLabel = RecordWriter(false).create(8, visible, 0).record();
    auto children = std::search(main.begin(), main.end(), firstLabel.begin(), firstLabel.end()) - 2;
    Bytes record(main.begin(), children);
    record.insert(record.end(), formItems.record().begin(), formItems.record().end());
    record.insert(record.end(), children, children + 2);  // the CHILDREN tag
    record.insert(record.end(), controls.record().begin(), controls.record().end());
    record.insert(record.end(), children + 2, main.end());
    return record;
}

RecordWriter& hugeBounds(RecordWriter& w)
{
    return w.tag(Tag::Bounds).int16(0).int16(0).int16(largest).int16(largest);
}

// count visible picture boxes, in rows of twenty, each with one item of one
// operand.
RecordWriter pictureBoxes(int count, Tag tag, std::int16_t value)
{
    RecordWriter w(false);
    for (int i = 0; i < count; ++i) {
        w.create(pictureBox, visible, 0).tag(tag).int16(value);
        w.tag(Tag::Bounds).int16(std::int16_t(i % 20 * 30)).int16(std::int16_t(i / 20 * 30)).int16(25).int16(25);
    }
    return w;
}

RecordWriter controls(int count, std::int16_t kind)
{
    RecordWriter w(false);
    for (int i = 0; i < count; ++i)
        w.create(kind, visible, 0);
    return w;
}

}  // namespace

std::vector<HostileRecord> hostileRecords(int boxesThatFit, const std::vector<std::uint8_t>& fuzzerFind)
{
    RecordWriter none(false), mode0(false), minimised(false), maximised(false), mode1(false), mode1Minimised(false),
        mode2(false), mode1Only(false);
    hugeBounds(mode0);
    hugeBounds(minimised.tag(Tag::Minimized).int16(1));
    hugeBounds(maximised.tag(Tag::Maximized).int16(1));
    hugeBounds(mode1.tag(Tag::ScaleMode).int16(1));
    hugeBounds(mode1Minimised.tag(Tag::ScaleMode).int16(1).tag(Tag::Minimized).int16(1));
    hugeBounds(mode2.tag(Tag::ScaleMode).int16(2));
    mode1Only.tag(Tag::ScaleMode).int16(1);
    return {
        {"32767 x 32767, scale mode 0", mainFormWith(mode0, none)},
        {"32767 x 32767, scale mode 0, minimised", mainFormWith(minimised, none)},
        {"32767 x 32767, scale mode 0, maximised", mainFormWith(maximised, none)},
        {"32767 x 32767, scale mode 1", mainFormWith(mode1, none)},
        {"32767 x 32767, scale mode 1, minimised", mainFormWith(mode1Minimised, none)},
        {"32767 x 32767, scale mode 2", mainFormWith(mode2, none)},
        {"the fuzzer's find, 43 bytes", fuzzerFind},
        {"100 picture boxes of font size 120, refused", mainFormWith(none, pictureBoxes(100, Tag::FontSize, 120))},
        {"600 picture boxes of scale mode 1, refused",
         mainFormWith(mode1Only, pictureBoxes(600, Tag::ScaleMode, 1))},
        {std::to_string(boxesThatFit) + " picture boxes of scale mode 1, the most allowed",
         mainFormWith(mode1Only, pictureBoxes(boxesThatFit, Tag::ScaleMode, 1))},
        {"8000 labels", mainFormWith(none, controls(8000, 8))},
        {"8000 timers", mainFormWith(none, controls(8000, 16))},
    };
}

}  // namespace minaris::bench
