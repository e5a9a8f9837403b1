#pragma once
// The form description record: a six-byte header ("QZ", 1, 1), then a block of
// items. Each item is an int16 tag followed by its operands, little-endian,
// nothing aligned. This table gives every tag's name and operand layout; the
// reader and the writer both go by it.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "runtime/text/Text.h"

namespace minaris::forms {

enum class Tag : std::int16_t {
    Nop = 0,
    Children = 1,
    End = 2,
    Class = 9,
    Create = 10,
    Caption = 11,
    Bounds = 12,
    Shown = 13,
    Disabled = 14,
    Minimized = 15,
    Maximized = 16,
    Name = 21,
    Menu = 22,
    Bitmap = 23,
    Cursor = 24,
    CursorName = 25,
    TextColorIndex = 30,
    DrawColorIndex = 31,
    BackColorIndex = 32,
    TextAttribute = 33,
    TextColor = 34,
    BackColor = 35,
    TextScreen = 36,
    ScaleMode = 37,
    Ignore4A = 38,
    KeepBitmap = 39,
    ScrollRange = 50,
    ScrollSteps = 51,
    TimerSetting = 52,
    BbValueA = 53,
    BbPairA = 54,
    BbPairB = 55,
    BbValueB = 56,
    BbValueC = 57,
    BbTip = 58,
    Ignore4B = 60,
    CopyMenu = 61,
    Ignore8 = 62,
    FontSize = 70,
    FontBold = 71,
    FontItalic = 72,
    FontUnderline = 73,
    FontStrikeout = 74,
    FontFace = 75,
    FontFaceEx = 76,
    Events = 80,
};

enum class OperandType : std::uint8_t {
    Int16,
    Int32,
    Flags16,
    String,     // zero-ended; limit = longest accepted length in bytes, 0 = none
    Bytes,      // skipped; limit = byte count
    EventList,  // lead word, entries (code, name), end word
    Block,      // a nested block of items ended by its own End
};

struct OperandLayout {
    OperandType type;
    int limit = 0;
};

struct TagLayout {
    Tag tag;
    std::string_view name;  // as written in form sources: "CAPTION", "FONT_FACE_EX"
    std::array<OperandLayout, 4> operands{};
    int operandCount = 0;
};

// Every tag of the format; an int16 not found here is not a tag.
const std::vector<TagLayout>& tagLayouts();
const TagLayout* findTag(std::int16_t value);
const TagLayout* findTag(std::string_view name);

// Event lists.
constexpr std::int16_t firstEventCode = 100;
constexpr std::int16_t lastEventCode = 117;
constexpr int eventNameLimit = 28;

struct EventEntry {
    std::int16_t code;
    Text name;
};

struct EventList {
    std::int16_t lead = 1;
    std::vector<EventEntry> entries;
    std::int16_t end = 2;
};

constexpr std::size_t headerSize = 6;

}  // namespace minaris::forms
