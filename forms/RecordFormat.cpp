#include "forms/RecordFormat.h"

#include <algorithm>

namespace minaris::forms {

namespace {

constexpr OperandLayout i16{OperandType::Int16};
constexpr OperandLayout i32{OperandType::Int32};
constexpr OperandLayout f16{OperandType::Flags16};
constexpr OperandLayout events{OperandType::EventList};
constexpr OperandLayout block{OperandType::Block};

constexpr OperandLayout str(int limit = 0) { return {OperandType::String, limit}; }
constexpr OperandLayout raw(int count) { return {OperandType::Bytes, count}; }

TagLayout layout(Tag tag, std::string_view name, std::initializer_list<OperandLayout> operands)
{
    TagLayout result{tag, name};
    std::copy(operands.begin(), operands.end(), result.operands.begin());
    result.operandCount = static_cast<int>(operands.size());
    return result;
}

std::vector<TagLayout> makeLayouts()
{
    return {
        layout(Tag::Nop, "NOP", {}),
        layout(Tag::Children, "CHILDREN", {block}),
        layout(Tag::End, "END", {}),
        layout(Tag::Class, "CLASS", {str(17), str(15)}),
        layout(Tag::Create, "CREATE", {i16, f16, f16}),
        layout(Tag::Caption, "CAPTION", {str()}),
        layout(Tag::Bounds, "BOUNDS", {i16, i16, i16, i16}),
        layout(Tag::Shown, "SHOWN", {i16}),
        layout(Tag::Disabled, "DISABLED", {i16}),
        layout(Tag::Minimized, "MINIMIZED", {i16}),
        layout(Tag::Maximized, "MAXIMIZED", {i16}),
        layout(Tag::Name, "NAME", {str(21)}),
        layout(Tag::Menu, "MENU", {str(31)}),
        layout(Tag::Bitmap, "BITMAP", {str(16)}),
        layout(Tag::Cursor, "CURSOR", {i32}),
        layout(Tag::CursorName, "CURSOR_NAME", {str(16)}),
        layout(Tag::TextColorIndex, "TEXT_COLOR_INDEX", {i16}),
        layout(Tag::DrawColorIndex, "DRAW_COLOR_INDEX", {i16}),
        layout(Tag::BackColorIndex, "BACK_COLOR_INDEX", {i16}),
        layout(Tag::TextAttribute, "TEXT_ATTRIBUTE", {i16}),
        layout(Tag::TextColor, "TEXT_COLOR", {i32}),
        layout(Tag::BackColor, "BACK_COLOR", {i32}),
        layout(Tag::TextScreen, "TEXT_SCREEN", {i16, i16}),
        layout(Tag::ScaleMode, "SCALE_MODE", {i16}),
        layout(Tag::Ignore4A, "IGNORE4A", {raw(4)}),
        layout(Tag::KeepBitmap, "KEEP_BITMAP", {i16}),
        layout(Tag::ScrollRange, "SCROLL_RANGE", {i16, i16}),
        layout(Tag::ScrollSteps, "SCROLL_STEPS", {i16, i16}),
        layout(Tag::TimerSetting, "TIMER_SETTING", {i16, i32}),
        layout(Tag::BbValueA, "BB_VALUE_A", {i32}),
        layout(Tag::BbPairA, "BB_PAIR_A", {i16, i16}),
        layout(Tag::BbPairB, "BB_PAIR_B", {i16, i16}),
        layout(Tag::BbValueB, "BB_VALUE_B", {i16}),
        layout(Tag::BbValueC, "BB_VALUE_C", {i16}),
        layout(Tag::BbTip, "BB_TIP", {str()}),
        layout(Tag::Ignore4B, "IGNORE4B", {raw(4)}),
        layout(Tag::CopyMenu, "COPY_MENU", {i16}),
        layout(Tag::Ignore8, "IGNORE8", {raw(8)}),
        layout(Tag::FontSize, "FONT_SIZE", {i16}),
        layout(Tag::FontBold, "FONT_BOLD", {i16}),
        layout(Tag::FontItalic, "FONT_ITALIC", {i16}),
        layout(Tag::FontUnderline, "FONT_UNDERLINE", {i16}),
        layout(Tag::FontStrikeout, "FONT_STRIKEOUT", {i16}),
        layout(Tag::FontFace, "FONT_FACE", {str(31)}),
        layout(Tag::FontFaceEx, "FONT_FACE_EX", {str(31), i16, i16}),
        layout(Tag::Events, "EVENTS", {events}),
    };
}

}  // namespace

const std::vector<TagLayout>& tagLayouts()
{
    static const std::vector<TagLayout> layouts = makeLayouts();
    return layouts;
}

const TagLayout* findTag(std::int16_t value)
{
    const auto& layouts = tagLayouts();
    auto found = std::find_if(layouts.begin(), layouts.end(), [value](const TagLayout& entry) {
        return static_cast<std::int16_t>(entry.tag) == value;
    });
    return found == layouts.end() ? nullptr : &*found;
}

const TagLayout* findTag(std::string_view name)
{
    const auto& layouts = tagLayouts();
    auto found =
        std::find_if(layouts.begin(), layouts.end(), [name](const TagLayout& entry) { return entry.name == name; });
    return found == layouts.end() ? nullptr : &*found;
}

}  // namespace minaris::forms
