#include "forms/FormReader.h"

#include <array>
#include <climits>
#include <initializer_list>
#include <map>
#include <utility>

#include "forms/EventBinding.h"
#include "forms/FormMenu.h"
#include "forms/RecordCursor.h"
#include "runtime/drawing/DrawingSurface.h"

namespace minaris::forms {

namespace {

// Nested blocks deeper than any description needs are refused rather than
// allowed to exhaust the stack.
constexpr int deepestBlock = 32;

// The desktop that the format was made for gives one program at most 10,000
// windows besides its main one: a description that asks for more than that,
// controls and further forms together, has a window that cannot be made.
constexpr int mostWindows = 10000;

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
static_assert(int(lastObjectKind) < 32, "every kind has its bit in a KindSet");
constexpr KindSet kind(ObjectKind k) { return KindSet(1) << int(k); }
template <std::size_t N>
constexpr KindSet kinds(const std::array<ObjectKind, N>& listed)
{
    KindSet set = 0;
    for (ObjectKind k : listed)
        set |= kind(k);
    return set;
}
constexpr KindSet kinds(std::initializer_list<ObjectKind> listed)
{
    KindSet set = 0;
    for (ObjectKind k : listed)
        set |= kind(k);
    return set;
}
constexpr KindSet noObject = 0;  // applies before an object exists
constexpr KindSet anyObject = kinds(allObjectKinds);
constexpr KindSet formOnly = kind(ObjectKind::Form);
constexpr KindSet formOrPicture = kinds({ObjectKind::Form, ObjectKind::Picture});
constexpr KindSet captioned = kinds({ObjectKind::Form, ObjectKind::Button, ObjectKind::Option, ObjectKind::Check,
                                     ObjectKind::Frame, ObjectKind::Edit, ObjectKind::Label});
constexpr KindSet textColored = kinds({ObjectKind::Button, ObjectKind::Option, ObjectKind::Check, ObjectKind::Frame,
                                       ObjectKind::Edit, ObjectKind::Label, ObjectKind::List, ObjectKind::Combo});
constexpr KindSet backColored =
    kinds({ObjectKind::Button, ObjectKind::Option, ObjectKind::Check, ObjectKind::Frame, ObjectKind::Edit,
           ObjectKind::Label, ObjectKind::List, ObjectKind::HScroll, ObjectKind::VScroll});
constexpr KindSet fonted = formOrPicture | textColored;
constexpr KindSet cursored = kinds({ObjectKind::Form, ObjectKind::Picture, ObjectKind::BitmapButton});
constexpr KindSet scrollBars = kinds({ObjectKind::HScroll, ObjectKind::VScroll});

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
    bool (*accepts)(const Operands&) = nullptr;  // a check that no range says
};

// 0, 1, 4 or 5, with or without the top bit.
bool isTextAttribute(const Operands& o)
{
    const int attribute = o.numbers[0] & 0x7FFF;
    return attribute == 0 || attribute == 1 || attribute == 4 || attribute == 5;
}

class Reader {
public:
    Reader(std::span<const std::uint8_t> record, FormsRuntime& runtime) : cursor(record), runtime(runtime) { }

    Failure readBlock(FormObject* parent, int depth);

    RecordCursor cursor;
    FormsRuntime& runtime;
    // Window classes registered so far, by name, with their icon names; the
    // class of the next form is the one that the last CLASS named.
    std::map<Text, Text> classes;
    std::optional<Text> className;
    // Windows made so far beside the main form: every control, on every
    // form, and every further form.
    int windows = 0;
    bool mainFormMade = false;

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
    reader.classes.try_emplace(o.strings[0], o.strings[1]);
    reader.className = o.strings[0];
    return std::nullopt;
}

Failure onCreate(Reader& reader, Block& block, const Operands& o)
{
    const auto objectKind = ObjectKind(o.numbers[0]);
    const auto flags = std::uint16_t(o.numbers[1]);
    const auto flags2 = std::uint16_t(o.numbers[2]);
    if (objectKind == ObjectKind::Form) {
        if (!reader.className)
            return cannotOpen();  // a form is a window of a class that CLASS names
        if (std::exchange(reader.mainFormMade, true) && ++reader.windows > mostWindows)
            return cannotOpen();
        Form& form = reader.runtime.createForm(flags);
        form.frame().setIcon(reader.classes[*reader.className]);
        block.current = &form;
        return std::nullopt;
    }
    if (!block.parent)
        return cannotOpen();  // a control needs a window to live in
    if (++reader.windows > mostWindows)
        return cannotOpen();
    Control* control = block.parent->form().controls().create(objectKind, flags, flags2, *block.parent);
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

Failure onShown(Reader&, Block& block, const Operands& o)
{
    if (o.numbers[0] == 0)
        block.current->form().start().shown = false;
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
DrawingSurface& surfaceOf(Block& block) { return *block.current->surface(); }

// Bounds are read in the units of the surface the object sits on: a form's
// own, or those of the picture box or form that holds a control.
DrawingSurface& boundsUnits(Block& block)
{
    if (block.current->kind() == ObjectKind::Form)
        return surfaceOf(block);
    if (block.parent && block.parent->surface())
        return *block.parent->surface();
    return *block.current->form().surface();
}

Failure onBounds(Reader&, Block& block, const Operands& o)
{
    DrawingSurface& units = boundsUnits(block);
    // A form's client area starts below its menu bar.
    const bool onForm = block.parent && block.parent->kind() == ObjectKind::Form;
    const int clientTop = onForm ? static_cast<Form*>(block.parent)->frame().menuBarHeight() : 0;
    block.current->setBounds(
        units.toPixels(o.numbers[0], Axis::Horizontal), clientTop + units.toPixels(o.numbers[1], Axis::Vertical),
        units.toPixels(o.numbers[2], Axis::Horizontal), units.toPixels(o.numbers[3], Axis::Vertical));
    return std::nullopt;
}

Failure onMinimized(Reader&, Block& block, const Operands& o)
{
    if (block.current->kind() == ObjectKind::Form)
        formOf(block).start().minimized = o.numbers[0] != 0;
    return std::nullopt;
}

Failure onMaximized(Reader&, Block& block, const Operands& o)
{
    if (block.current->kind() == ObjectKind::Form)
        formOf(block).start().maximized = o.numbers[0] != 0;
    return std::nullopt;
}

Failure onMenu(Reader&, Block& block, const Operands& o)
{
    if (block.current->kind() != ObjectKind::Form)
        return std::nullopt;
    return attachMenu(formOf(block), o.strings[0]) ? std::nullopt : Failure(ReadFailure::ResourceMissing);
}

Failure onBitmap(Reader&, Block& block, const Operands& o)
{
    return block.current->setBitmap(o.strings[0]) ? std::nullopt : Failure(ReadFailure::ResourceMissing);
}

Failure onCursor(Reader&, Block& block, const Operands& o)
{
    block.current->setCursorNumber(o.numbers[0]);
    return std::nullopt;
}

Failure onCursorName(Reader&, Block& block, const Operands& o)
{
    // A cursor that the program lacks leaves the standard one.
    block.current->setCursorResource(o.strings[0]);
    return std::nullopt;
}

Failure onKeepBitmap(Reader&, Block& block, const Operands& o)
{
    surfaceOf(block).setKeepBitmap(o.numbers[0] != 0);
    return std::nullopt;
}

Failure onTextScreen(Reader&, Block& block, const Operands& o)
{
    surfaceOf(block).setTextScreen(o.numbers[0], o.numbers[1]);
    return std::nullopt;
}

Failure onScaleMode(Reader&, Block& block, const Operands& o)
{
    surfaceOf(block).setScaleMode(o.numbers[0]);
    return std::nullopt;
}

Failure onTextColorIndex(Reader&, Block& block, const Operands& o)
{
    surfaceOf(block).setTextColorIndex(o.numbers[0]);
    return std::nullopt;
}

Failure onDrawColorIndex(Reader&, Block& block, const Operands& o)
{
    surfaceOf(block).setDrawColorIndex(o.numbers[0]);
    return std::nullopt;
}

Failure onBackColorIndex(Reader&, Block& block, const Operands& o)
{
    surfaceOf(block).setBackColorIndex(o.numbers[0]);
    return std::nullopt;
}

Failure onTextAttribute(Reader&, Block& block, const Operands& o)
{
    surfaceOf(block).setTextAttribute(o.numbers[0]);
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

Failure onScrollRange(Reader&, Block& block, const Operands& o)
{
    block.current->setScrollRange(o.numbers[0], o.numbers[1]);
    return std::nullopt;
}

Failure onScrollSteps(Reader&, Block& block, const Operands& o)
{
    block.current->setScrollSteps(o.numbers[0], o.numbers[1]);
    return std::nullopt;
}

Failure onTimerSetting(Reader&, Block& block, const Operands& o)
{
    block.current->setTimer(o.numbers[0] != 0, o.numbers[1]);
    return std::nullopt;
}

Failure onKeptValues(Reader&, Block& block, const Operands& o)
{
    block.current->setKeptValues(0, o.numbers[0], o.numbers[1]);
    return std::nullopt;
}

Failure onTip(Reader&, Block& block, const Operands& o)
{
    block.current->setTip(o.strings[0]);
    return std::nullopt;
}

template <FormObject::FontAttribute attribute>
Failure onFontAttribute(Reader&, Block& block, const Operands& o)
{
    block.current->setFontAttribute(attribute, o.numbers[0]);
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

using Font = FormObject::FontAttribute;
constexpr std::array<Range, 2> unranged{anyValue, anyValue};
constexpr std::array<Range, 2> oneColorIndex{colorIndex, anyValue};

const std::array tagRules = {
    TagRule{Tag::Nop, anyObject, unranged, onNothing},
    TagRule{Tag::Children, anyObject, unranged, onChildren},
    TagRule{Tag::Class, noObject, unranged, onClass},
    TagRule{Tag::Create, noObject, unranged, onCreate},
    TagRule{Tag::Caption, captioned, unranged, onCaption},
    TagRule{Tag::Bounds, anyObject, unranged, onBounds},
    TagRule{Tag::Shown, anyObject, unranged, onShown},
    TagRule{Tag::Disabled, anyObject, unranged, onDisabled},
    TagRule{Tag::Minimized, anyObject, unranged, onMinimized},
    TagRule{Tag::Maximized, anyObject, unranged, onMaximized},
    TagRule{Tag::Name, anyObject, unranged, onName},
    TagRule{Tag::Menu, anyObject, unranged, onMenu},
    TagRule{Tag::Bitmap, kind(ObjectKind::BitmapButton), unranged, onBitmap},
    TagRule{Tag::Cursor, cursored, unranged, onCursor},
    TagRule{Tag::CursorName, cursored, unranged, onCursorName},
    TagRule{Tag::TextColorIndex, formOrPicture, oneColorIndex, onTextColorIndex},
    TagRule{Tag::DrawColorIndex, formOrPicture, oneColorIndex, onDrawColorIndex},
    TagRule{Tag::BackColorIndex, formOrPicture, oneColorIndex, onBackColorIndex},
    TagRule{Tag::TextAttribute, formOrPicture, unranged, onTextAttribute, isTextAttribute},
    TagRule{Tag::TextColor, textColored, unranged, onTextColor},
    TagRule{Tag::BackColor, backColored, unranged, onBackColor},
    TagRule{Tag::TextScreen, formOnly, {Range{0, 132}, Range{0, 124}}, onTextScreen},
    TagRule{Tag::ScaleMode, formOrPicture, {Range{lowestScaleMode, highestScaleMode}, anyValue}, onScaleMode},
    TagRule{Tag::Ignore4A, anyObject, unranged, onNothing},
    TagRule{Tag::KeepBitmap, formOrPicture, unranged, onKeepBitmap},
    TagRule{Tag::ScrollRange, scrollBars, unranged, onScrollRange},
    TagRule{Tag::ScrollSteps, scrollBars, unranged, onScrollSteps},
    TagRule{Tag::TimerSetting, kind(ObjectKind::Timer), unranged, onTimerSetting},
    TagRule{Tag::BbValueA, kind(ObjectKind::BitmapButton), unranged, onKeptValues},
    TagRule{Tag::BbPairA, kind(ObjectKind::BitmapButton), unranged, onKeptValues},
    TagRule{Tag::BbPairB, kind(ObjectKind::BitmapButton), unranged, onKeptValues},
    TagRule{Tag::BbValueB, kind(ObjectKind::BitmapButton), unranged, onKeptValues},
    TagRule{Tag::BbValueC, kind(ObjectKind::BitmapButton), unranged, onKeptValues},
    TagRule{Tag::BbTip, kind(ObjectKind::BitmapButton), unranged, onTip},
    TagRule{Tag::Ignore4B, anyObject, unranged, onNothing},
    TagRule{Tag::CopyMenu, anyObject, unranged, onCopyMenu},
    TagRule{Tag::Ignore8, anyObject, unranged, onNothing},
    TagRule{Tag::FontSize, fonted, unranged, onFontAttribute<Font::Size>},
    TagRule{Tag::FontBold, fonted, unranged, onFontAttribute<Font::Bold>},
    TagRule{Tag::FontItalic, fonted, unranged, onFontAttribute<Font::Italic>},
    TagRule{Tag::FontUnderline, fonted, unranged, onFontAttribute<Font::Underline>},
    TagRule{Tag::FontStrikeout, fonted, unranged, onFontAttribute<Font::Strikeout>},
    TagRule{Tag::FontFace, fonted, unranged, onFontFace},
    TagRule{Tag::FontFaceEx, fonted, unranged, onFontFaceEx},
    TagRule{Tag::Events, anyObject, unranged, onEvents},
};

bool isFontTag(Tag tag)
{
    switch (tag) {
    case Tag::FontSize:
    case Tag::FontBold:
    case Tag::FontItalic:
    case Tag::FontUnderline:
    case Tag::FontStrikeout:
    case Tag::FontFace:
    case Tag::FontFaceEx: return true;
    default: return false;
    }
}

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
        case OperandType::String:
            status = cursor.readString(operands.strings[std::size_t(string++)], operand.limit);
            break;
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
    if (rule->kinds != noObject && (!block.current || !(rule->kinds & kind(block.current->kind()))))
        return cannotOpen();
    for (std::size_t i = 0; i < rule->ranges.size(); ++i) {
        const Range& range = rule->ranges[i];
        if (operands.numbers[i] < range.lowest || operands.numbers[i] > range.highest)
            return cannotOpen();
    }
    if (rule->accepts && !rule->accepts(operands))
        return cannotOpen();
    if (rule->tag == Tag::Create) {
        if (!isObjectKind(operands.numbers[0]))
            return cannotOpen();
    }
    // A run of font tags reaches the object's widget in one step, before
    // anything else of the object is read.
    if (block.current && !isFontTag(rule->tag))
        block.current->applyDescribedFont();
    return rule->handler(*this, block, operands);
}

Failure Reader::readBlock(FormObject* parent, int depth)
{
    if (depth > deepestBlock)
        return cannotOpen();
    Block block{parent, nullptr, depth};
    for (bool ended = false; !ended;) {
        const Failure failure = readItem(block, ended);
        if (block.current && (failure || ended))
            block.current->applyDescribedFont();
        if (failure)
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
    if (!result.failure && !runtime.allSurfacesCanBeKept())
        result.failure = ReadFailure::SystemError;  // memory for a text screen that cannot be had
    if (!result.failure && !runtime.mainForm())
        result.failure = ReadFailure::CannotOpenWindow;
    if (!result.failure)
        runtime.mainForm()->showAsDescribed();
    return result;
}

}  // namespace minaris::forms
