#include "forms/MenuResource.h"

#include "forms/RecordCursor.h"
#include "forms/RecordWriter.h"

namespace minaris::forms {

namespace {

// Submenus deeper than this are refused rather than read recursively for ever.
constexpr int deepestSubmenu = 16;

bool readLevel(RecordCursor& cursor, std::vector<MenuItem>& level, int depth)
{
    if (depth > deepestSubmenu)
        return false;
    for (;;) {
        std::uint16_t flags = 0;
        if (cursor.readUInt16(flags) != CursorStatus::Ok)
            return false;
        MenuItem item;
        item.disabled = flags & menuDisabled;
        item.separator = flags & menuSeparator;
        if (!(flags & menuSubmenu)) {
            std::int16_t command = 0;
            if (cursor.readInt16(command) != CursorStatus::Ok)
                return false;
            item.command = command;
        }
        if (cursor.readString(item.text, 0) != CursorStatus::Ok)
            return false;
        if ((flags & menuSubmenu) && !readLevel(cursor, item.items, depth + 1))
            return false;
        level.push_back(std::move(item));
        if (flags & menuEnd)
            return true;
    }
}

void writeLevel(RecordWriter& writer, const std::vector<MenuItem>& level)
{
    for (std::size_t i = 0; i < level.size(); ++i) {
        const MenuItem& item = level[i];
        std::uint16_t flags = 0;
        if (item.disabled)
            flags |= menuDisabled;
        if (item.separator)
            flags |= menuSeparator;
        if (!item.items.empty())
            flags |= menuSubmenu;
        if (i + 1 == level.size())
            flags |= menuEnd;
        writer.uint16(flags);
        if (item.items.empty())
            writer.int16(std::int16_t(item.command));
        writer.string(item.text);
        if (!item.items.empty())
            writeLevel(writer, item.items);
    }
}

}  // namespace

std::optional<std::vector<MenuItem>> readMenu(std::span<const std::uint8_t> bytes)
{
    RecordCursor cursor(bytes, 0);
    std::vector<MenuItem> items;
    if (bytes.empty() || !readLevel(cursor, items, 0))
        return std::nullopt;
    return items;
}

std::optional<std::vector<Accelerator>> readAccelerators(std::span<const std::uint8_t> bytes)
{
    RecordCursor cursor(bytes, 0);
    std::vector<Accelerator> accelerators;
    for (;;) {
        Accelerator accelerator{{}, 0};
        if (cursor.readString(accelerator.keys, 0) != CursorStatus::Ok)
            return std::nullopt;
        if (accelerator.keys.empty())
            return accelerators;
        std::int16_t command = 0;
        if (cursor.readInt16(command) != CursorStatus::Ok)
            return std::nullopt;
        accelerator.command = command;
        accelerators.push_back(std::move(accelerator));
    }
}

std::optional<std::vector<MenuBinding>> readMenuBindings(std::span<const std::uint8_t> bytes)
{
    RecordCursor cursor(bytes, 0);
    std::int16_t count = 0;
    if (cursor.readInt16(count) != CursorStatus::Ok || count < 0)
        return std::nullopt;
    std::vector<MenuBinding> bindings;
    for (int i = 0; i < count; ++i) {
        std::int16_t command = 0;
        MenuBinding binding{0, {}};
        if (cursor.readInt16(command) != CursorStatus::Ok ||
            cursor.readString(binding.handlerName, eventNameLimit) != CursorStatus::Ok)
            return std::nullopt;
        binding.command = command;
        bindings.push_back(std::move(binding));
    }
    return bindings;
}

std::vector<std::uint8_t> writeMenu(const std::vector<MenuItem>& items)
{
    RecordWriter writer(false);
    writeLevel(writer, items);
    return writer.record();
}

std::vector<std::uint8_t> writeAccelerators(const std::vector<Accelerator>& accelerators)
{
    RecordWriter writer(false);
    for (const Accelerator& a : accelerators)
        writer.string(a.keys).int16(std::int16_t(a.command));
    writer.string("");
    return writer.record();
}

std::vector<std::uint8_t> writeMenuBindings(const std::vector<MenuBinding>& bindings)
{
    RecordWriter writer(false);
    writer.int16(std::int16_t(bindings.size()));
    for (const MenuBinding& b : bindings)
        writer.int16(std::int16_t(b.command)).string(b.handlerName);
    return writer.record();
}

}  // namespace minaris::forms
