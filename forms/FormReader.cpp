#include "forms/FormReader.h"

#include <array>
#include <climits>

#include "forms/EventBinding.h"
#include "forms/RecordCursor.h"

namespace minaris::forms {

namespace {

// Nested blocks deeper than any description needs are refused rather than
// allowed to exhaust the stack.
constexpr int deepestBlock = 32;

struct Operands {
    std::array<std::int32_t, 4> numbers{};  // int16, flags16 and int32 operands in order
    std::array<Text, 2> strings;            // string operands in order
    EventList events;
};

struct Block {
    FormObject* parent;
    FormObject* current = nullptr;
    int depth;
};

class Reader;
using Failure = std::optional<ReadFailure>;
using TagHandler = Failure (*)(Reader&, Block&, const Operands&);

// Which kinds of object a tag applies to: bit k stands for kind k.
using KindSet = std::uint32_t;
constexpr KindSet kind(ObjectKind k) { return KindSet(1) << int(k); }
constexpr KindSet kindsFrom(ObjectKind first, ObjectKind last)
{
    KindSet set = 0;
    for (int k = int(first); k <= int(last); ++k)
        set |= KindSet(1) << k;
    return set;
}
constexpr KindSet noObject = 0;  // applies before an object exists
constexpr KindSet anyObject = kind(ObjectKind::Form) | kindsFrom(ObjectKind::Button, ObjectKind::Printer);
constexpr KindSet formOnly = kind(ObjectKind::Form);
constexpr KindSet formOrPicture = formOnly | kind(ObjectKind::Picture);
constexpr KindSet captioned = formOnly | kindsFrom(ObjectKind::Button, ObjectKind::Label);
constexpr KindSet textColored = kindsFrom(ObjectKind::Button, ObjectKind::List) | kind(ObjectKind::Combo);
constexpr KindSet backColored = kindsFrom(ObjectKind::Button, ObjectKind::VScroll);
constexpr KindSet fonted = formOrPicture | textColored;

struct Range {
    std::int32_t lowest = INT32_MIN;
    std::int32_t highest = INT32_MAX;
};
constexpr Range anyValue{};
constexpr Range colorIndex{0, 15};

struct TagRule {
    Tag tag;
    KindSet kinds;
    std::array<Range, 2> ranges;  // of the first two numeric operands
    TagHandler handler;
};

class Reader {
public:
    Reader(std::span<const std::uint8_t> record, FormsRuntime& runtime) : cursor(record), runtime(runtime) {}

    Failure readBlock(FormObject* parent, int depth);

    RecordCursor cursor;
    FormsRuntime& runtime;
    Text className;

private:
    Failure readItem(Block& block, bool& ended);
    Failure readOperands(const TagLayout& layout, Operands& operands);
};

Failure cannotOpen() { return ReadFailure::CannotOpenWindow; }

// The handlers, one per tag.

Failure onNothing(Reader&, Block&, const Operands&) { return std::nullopt; }

Failure onChildren(Reader& reader, Block& block, const Operands&)
{
    return reader.readBlock(block.current, block.depth + 1);
}

Failure onClass(Reader& reader, Block&, const Operands& o)
{
    reader.className = o.strings[0];
    return std::nullopt;
}

Failure onCreate(Reader& reader, Block& block, const Operands& o)
{
    const auto objectKind = ObjectKind(o.numbers[0]);
    const auto flags = std::uint16_t(o.numbers[1]);
    const auto flags2 = std::uint16_t(o.numbers[2]);
    if (objectKind == ObjectKind::Form) {
        block.current = &reader.runtime.createForm(flags);
        return std::nullopt;
    }
    if (!block.parent)
        return cannotOpen();  // a control needs a window to live in
    Control* control = block.parent->form().createControl(objectKind, flags, flags2, *block.parent);
    if (!control)
        return cannotOpen();
    block.current = control;
    return std::nullopt;
}

Failure onCaption(Reader&, Block& block, const Operands& o)
{
    block.current->setCaption(o.strings[0]);
    return std::nullopt;
}

Failure onBounds(Reader&, Block& block, const Operands& o)
{
    block.current->setBounds(o.numbers[0], o.numbers[1], o.numbers[2], o.numbers[3]);
    return std::nullopt;
}

Failure onShown(Reader&, Block& block, const Operands& o)
{
    if (o.numbers[0] == 0)
        block.current->form().setShownAtStart(false);
    return std::nullopt;
}

Failure onDisabled(Reader&, Block& block, const Operands& o)
{
    if (o.numbers[0] != 0)
        block.current->setEnabled(false);
    return std::nullopt;
}

Failure onName(Reader&, Block& block, const Operands& o)
{
    block.current->setName(o.strings[0]);
    // A form starts when it is named; only a handler of the usual name can be
    // found now, since its event table comes later.
    if (block.current->kind() == ObjectKind::Form)
        block.current->raise(EventKind::Start);
    return std::nullopt;
}

Form& formOf(Block& block) { return static_cast<Form&>(*block.current); }

Failure onKeepBitmap(Reader&, Block& block, const Operands& o)
{
    if (block.current->kind() == ObjectKind::Form)
        formOf(block).setKeepBitmap(o.numbers[0] != 0);
    return std::nullopt;
}

Failure onTextScreen(Reader&, Block& block, const Operands& o)
{
    formOf(block).setTextScreen(o.numbers[0], o.numbers[1]);
    return std::nullopt;
}

Failure onTextColorIndex(Reader&, Block& block, const Operands& o)
{
    if (block.current->kind() == ObjectKind::Form)
        formOf(block).setTextColorIndex(o.numbers[0]);
    return std::nullopt;
}

Failure onDrawColorIndex(Reader&, Block& block, const Operands& o)
{
    if (block.current->kind() == ObjectKind::Form)
        formOf(block).setDrawColorIndex(o.numbers[0]);
    return std::nullopt;
}

Failure onBackColorIndex(Reader&, Block& block, const Operands& o)
{
    if (block.current->kind() == ObjectKind::Form)
        formOf(block).setBackColorIndex(o.numbers[0]);
    return std::nullopt;
}

Failure onCopyMenu(Reader&, Block& block, const Operands& o)
{
    block.current->form().setCopyMenu(o.numbers[0] != 0);
    return std::nullopt;
}

Failure onTextColor(Reader&, Block& block, const Operands& o)
{
    block.current->setTextColor(ColorValue(o.numbers[0]));
    return std::nullopt;
}

Failure onBackColor(Reader&, Block& block, const Operands& o)
{
    block.current->setBackColor(ColorValue(o.numbers[0]));
    return std::nullopt;
}

Failure onFontSize(Reader&, Block& block, const Operands& o)
{
    block.current->setFontAttribute(FormObject::FontAttribute::Size, o.numbers[0]);
    return std::nullopt;
}

Failure onFontFace(Reader&, Block& block, const Operands& o)
{
    block.current->setFontFace(o.strings[0], 1, 0);
    return std::nullopt;
}

Failure onFontFaceEx(Reader&, Block& block, const Operands& o)
{
    block.current->setFontFace(o.strings[0], o.numbers[0] & 0xFF, o.numbers[1] & 0xFF);
    return std::nullopt;
}

Failure onEvents(Reader& reader, Block& block, const Operands& o)
{
    bindEvents(*block.current, o.events, reader.runtime.handlers());
    return std::nullopt;
}

const std::array tagRules = {
    TagRule{Tag::Nop, noObject, {anyValue, anyValue}, onNothing},
    TagRule{Tag::Children, anyObject, {anyValue, anyValue}, onChildren},
    TagRule{Tag::Class, noObject, {anyValue, anyValue}, onClass},
    TagRule{Tag::Create, noObject, {anyValue, anyValue}, onCreate},
    TagRule{Tag::Caption, captioned, {anyValue, anyValue}, onCaption},
    TagRule{Tag::Bounds, anyObject, {anyValue, anyValue}, onBounds},
    TagRule{Tag::Shown, anyObject, {anyValue, anyValue}, onShown},
    TagRule{Tag::Disabled, anyObject, {anyValue, anyValue}, onDisabled},
    TagRule{Tag::Name, anyObject, {anyValue, anyValue}, onName},
    TagRule{Tag::TextColorIndex, formOrPicture, {colorIndex, anyValue}, onTextColorIndex},
    TagRule{Tag::DrawColorIndex, formOrPicture, {colorIndex, anyValue}, onDrawColorIndex},
    TagRule{Tag::BackColorIndex, formOrPicture, {colorIndex, anyValue}, onBackColorIndex},
    TagRule{Tag::TextColor, textColored, {anyValue, anyValue}, onTextColor},
    TagRule{Tag::BackColor, backColored, {anyValue, anyValue}, onBackColor},
    TagRule{Tag::TextScreen, formOnly, {Range{0, 132}, Range{0, 124}}, onTextScreen},
    TagRule{Tag::Ignore4A, anyObject, {anyValue, anyValue}, onNothing},
    TagRule{Tag::KeepBitmap, formOrPicture, {anyValue, anyValue}, onKeepBitmap},
    TagRule{Tag::Ignore4B, anyObject, {anyValue, anyValue}, onNothing},
    TagRule{Tag::CopyMenu, anyObject, {anyValue, anyValue}, onCopyMenu},
    TagRule{Tag::Ignore8, anyObject, {anyValue, anyValue}, onNothing},
    TagRule{Tag::FontSize, fonted, {anyValue, anyValue}, onFontSize},
    TagRule{Tag::FontFace, fonted, {anyValue, anyValue}, onFontFace},
    TagRule{Tag::FontFaceEx, fonted, {anyValue, anyValue}, onFontFaceEx},
    TagRule{Tag::Events, anyObject, {anyValue, anyValue}, onEvents},
};

const TagRule* findRule(Tag tag)
{
    for (const TagRule& rule : tagRules) {
        if (rule.tag == tag)
            return &rule;
    }
    return nullptr;
}

Failure Reader::readOperands(const TagLayout& layout, Operands& operands)
{
    int number = 0;
    int string = 0;
    for (int i = 0; i < layout.operandCount; ++i) {
        const OperandLayout& operand = layout.operands[std::size_t(i)];
        CursorStatus status = CursorStatus::Ok;
        switch (operand.type) {
        case OperandType::Int16: {
            std::int16_t value = 0;
            status = cursor.readInt16(value);
            operands.numbers[std::size_t(number++)] = value;
            break;
        }
        case OperandType::Flags16: {
            std::uint16_t value = 0;
            status = cursor.readUInt16(value);
            operands.numbers[std::size_t(number++)] = value;
            break;
        }
        case OperandType::Int32: status = cursor.readInt32(operands.numbers[std::size_t(number++)]); break;
        case OperandType::String: status = cursor.readString(operands.strings[std::size_t(string++)], operand.limit); break;
        case OperandType::Bytes: status = cursor.skip(std::size_t(operand.limit)); break;
        case OperandType::EventList: status = cursor.readEventList(operands.events); break;
        case OperandType::Block: break;  // read by the tag's handler
        }
        if (status != CursorStatus::Ok)
            return cannotOpen();
    }
    return std::nullopt;
}

Failure Reader::readItem(Block& block, bool& ended)
{
    std::int16_t value = 0;
    if (cursor.readInt16(value) != CursorStatus::Ok)
        return cannotOpen();
    if (value == std::int16_t(Tag::End)) {
        ended = true;
        return std::nullopt;
    }
    const TagLayout* layout = findTag(value);
    const TagRule* rule = layout ? findRule(layout->tag) : nullptr;
    if (!rule)
        return cannotOpen();
    Operands operands;
    if (Failure failure = readOperands(*layout, operands))
        return failure;
    if (rule->kinds != noObject &&
        (!block.current || !(rule->kinds & kind(block.current->kind()))))
        return cannotOpen();
    for (std::size_t i = 0; i < rule->ranges.size(); ++i) {
        const Range& range = rule->ranges[i];
        if (operands.numbers[i] < range.lowest || operands.numbers[i] > range.highest)
            return cannotOpen();
    }
    if (rule->tag == Tag::Create) {
        const std::int32_t k = operands.numbers[0];
        if (k < 0 || k == 1 || k == 2 || k > int(ObjectKind::Printer))
            return cannotOpen();
    }
    return rule->handler(*this, block, operands);
}

Failure Reader::readBlock(FormObject* parent, int depth)
{
    if (depth > deepestBlock)
        return cannotOpen();
    Block block{parent, nullptr, depth};
    for (bool ended = false; !ended;) {
        if (Failure failure = readItem(block, ended))
            return failure;
    }
    if (block.current && block.current->kind() == ObjectKind::Form)
        formOf(block).limitToTextScreen();
    return std::nullopt;
}

}  // namespace

ReadResult readFormDescription(std::span<const std::uint8_t> record, FormsRuntime& runtime)
{
    Reader reader(record, runtime);
    ReadResult result;
    result.failure = reader.readBlock(nullptr, 0);
    result.endOffset = reader.cursor.offset();
    if (!result.failure && !runtime.mainForm())
        result.failure = ReadFailure::CannotOpenWindow;
    if (!result.failure)
        runtime.mainForm()->showAsDescribed();
    return result;
}

}  // namespace minaris::forms
