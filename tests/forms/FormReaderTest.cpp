// Reading form descriptions: which kinds of object take each tag, the ranges
// and lengths of operands, faulty structures, the binding of event names to
// handlers, and the events that each kind of control raises.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "forms/ReadFailure.h"
#include "forms/RecordWriter.h"
#include "runtime/qt/Widgets.h"
#include "runtime/qt/controls/DeferredWidget.h"
#include "runtime/qt/controls/SimpleComboBox.h"
#include "runtime/text/Utf8Text.h"
#include "tests/support/RecordItems.h"
#include "tests/support/RuntimeFixture.h"

namespace minaris::test {
namespace {

using forms::EventList;
using forms::ReadFailure;
using forms::ReadResult;
using forms::RecordWriter;
using forms::Tag;

// Where a row's items go when they belong to no object: first in the form's
// CHILDREN, before any CREATE there.
constexpr int beforeAnyObject = -1000;

Text bytes(int count) { return Text(std::size_t(count), 'A'); }

// A form "F" and, unless kind is 0, a control of that kind inside its
// CHILDREN; the items go onto the control (or the form).
Record recordOn(int kind, const Items& items = {})
{
    RecordWriter w;
    w.tag(Tag::Class).string("F").string("").create(0, formFlags, 0);
    if (kind == 0) {
        if (items)
            items(w);
        return w.end().record();
    }
    w.tag(Tag::Children);
    if (kind != beforeAnyObject)
        w.create(std::int16_t(kind), visible, 0);
    if (items)
        items(w);
    return w.end().end().record();
}

// Items of one tag.
Items bare(Tag tag)
{
    return [tag](RecordWriter& w) { w.tag(tag); };
}
Items int16s(Tag tag, std::vector<int> values)
{
    return [tag, values](RecordWriter& w) {
        w.tag(tag);
        for (int v : values)
            w.int16(std::int16_t(v));
    };
}
Items int32(Tag tag, std::int32_t value)
{
    return [tag, value](RecordWriter& w) { w.tag(tag).int32(value); };
}
Items string(Tag tag, Text value)
{
    return [tag, value](RecordWriter& w) { w.tag(tag).string(value); };
}
Items events(EventList list)
{
    return [list](RecordWriter& w) { w.tag(Tag::Events).eventList(list); };
}

const Text cannotOpenMessage = textFromUtf8("ウィンドウをオープンできません");
const Text resourceMissingMessage = textFromUtf8("リソースが見つかりません");

::testing::AssertionResult readsToTheEnd(const ReadResult& result, const Record& record)
{
    if (result.failure)
        return ::testing::AssertionFailure()
            << "failed with " << int(*result.failure) << " at offset " << result.endOffset << " of " << record.size();
    if (result.endOffset != record.size())
        return ::testing::AssertionFailure() << "stopped at " << result.endOffset << " of " << record.size();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult failsWith(const ReadResult& result, ReadFailure expected)
{
    if (!result.failure)
        return ::testing::AssertionFailure() << "read without a fault";
    if (*result.failure != expected)
        return ::testing::AssertionFailure() << "failure " << int(*result.failure) << ", not " << int(expected);
    const Text message = forms::failureMessage(*result.failure);
    const Text wanted = expected == ReadFailure::CannotOpenWindow ? cannotOpenMessage : resourceMissingMessage;
    if (message != wanted)
        return ::testing::AssertionFailure() << "message \"" << message << "\"";
    return ::testing::AssertionSuccess();
}

class FormReaderTest : public RuntimeFixture {
protected:
    ReadResult read(Record record)
    {
        record_ = std::move(record);
        return load(record_);
    }
    const Record& lastRecord() const { return record_; }

    // Whether a control of the kind can be made at all: a row about a tag on
    // a kind means nothing until it can.
    bool created(int kind)
    {
        if (kind == beforeAnyObject)
            return true;
        auto known = created_.find(kind);
        if (known == created_.end())
            known = created_.emplace(kind, !read(recordOn(kind)).failure).first;
        if (!known->second)
            ADD_FAILURE() << "a control of kind " << kind << " is not created";
        return known->second;
    }

    std::vector<Text> queuedNames()
    {
        std::vector<Text> names;
        while (auto event = runtime().queue().pop())
            names.push_back(event->exportName);
        return names;
    }

private:
    Record record_;
    std::map<int, bool> created_;
};

// Kinds by name, for the tables.
enum : int {
    formKind = 0,
    button = 3,
    option = 4,
    check = 5,
    frame = 6,
    edit = 7,
    label = 8,
    list = 9,
    hscroll = 10,
    vscroll = 11,
    combo = 12,
    picture = 13,
    item = 14,
    bitmapButton = 15,
    timer = 16,
    media = 17,
    printer = 18,
};

TEST_F(FormReaderTest, EachTagIsTakenByItsKindsAndRefusedByOthers)
{
    struct Row {
        const char* tag;
        Items item;
        std::vector<int> accepted;
        std::vector<int> refused;
    };
    const std::vector<int> fonted{formKind, button, option, check, frame, edit, label, list, combo, picture};
    const std::vector<int> fontRefused{hscroll, vscroll, item};
    const std::vector<int> surfaces{formKind, picture};
    const Row rows[] = {
        {"NOP", bare(Tag::Nop), {formKind, button, printer}, {beforeAnyObject}},
        {"CHILDREN",
         [](RecordWriter& w) { w.tag(Tag::Children).end(); },
         {formKind, button, picture},
         {beforeAnyObject}},
        {"CAPTION",
         string(Tag::Caption, "x"),
         {formKind, button, option, check, frame, edit, label},
         {list, combo, picture, beforeAnyObject}},
        {"BOUNDS", int16s(Tag::Bounds, {1, 2, 60, 20}), {formKind, button, picture, timer}, {beforeAnyObject}},
        {"SHOWN", int16s(Tag::Shown, {1}), {formKind, label}, {beforeAnyObject}},
        {"DISABLED", int16s(Tag::Disabled, {0}), {formKind, edit}, {beforeAnyObject}},
        {"MINIMIZED", int16s(Tag::Minimized, {0}), {formKind, button}, {beforeAnyObject}},
        {"MAXIMIZED", int16s(Tag::Maximized, {0}), {formKind, button}, {beforeAnyObject}},
        {"NAME", string(Tag::Name, "N"), {formKind, button, label, item, printer}, {beforeAnyObject}},
        // On a form MENU needs its resource; a control ignores it.
        {"MENU", string(Tag::Menu, "M"), {button, label}, {beforeAnyObject}},
        {"BITMAP", string(Tag::Bitmap, ""), {bitmapButton}, {button, picture}},
        {"CURSOR", int32(Tag::Cursor, 32512), {formKind, picture, bitmapButton}, {button, label}},
        {"CURSOR_NAME", string(Tag::CursorName, "C"), {formKind, picture, bitmapButton}, {button, edit}},
        {"TEXT_COLOR_INDEX", int16s(Tag::TextColorIndex, {1}), surfaces, {button, label}},
        {"DRAW_COLOR_INDEX", int16s(Tag::DrawColorIndex, {1}), surfaces, {button, label}},
        {"BACK_COLOR_INDEX", int16s(Tag::BackColorIndex, {1}), surfaces, {button, label}},
        {"TEXT_ATTRIBUTE", int16s(Tag::TextAttribute, {4}), surfaces, {button, label}},
        {"TEXT_COLOR",
         int32(Tag::TextColor, 0xFF),
         {button, option, check, frame, edit, label, list, combo},
         {formKind, hscroll, picture}},
        {"BACK_COLOR",
         int32(Tag::BackColor, 0xFF),
         {button, option, check, frame, edit, label, list, hscroll, vscroll},
         {formKind, combo, picture}},
        {"TEXT_SCREEN", int16s(Tag::TextScreen, {80, 25}), {formKind}, {picture, button}},
        {"SCALE_MODE", int16s(Tag::ScaleMode, {1}), surfaces, {button, label}},
        {"IGNORE4A",
         [](RecordWriter& w) {
             w.tag(Tag::Ignore4A).bytes({1, 2, 3, 4});
         },
         {formKind, button},
         {beforeAnyObject}},
        {"KEEP_BITMAP", int16s(Tag::KeepBitmap, {1}), surfaces, {button, label}},
        {"SCROLL_RANGE", int16s(Tag::ScrollRange, {0, 100}), {hscroll, vscroll}, {list, combo}},
        {"SCROLL_STEPS", int16s(Tag::ScrollSteps, {1, 10}), {hscroll, vscroll}, {list, combo}},
        {"TIMER_SETTING",
         [](RecordWriter& w) { w.tag(Tag::TimerSetting).int16(0).int32(1000); },
         {timer},
         {bitmapButton, media}},
        {"BB_VALUE_A", int32(Tag::BbValueA, 1), {bitmapButton}, {item, timer}},
        {"BB_PAIR_A", int16s(Tag::BbPairA, {1, 2}), {bitmapButton}, {item, timer}},
        {"BB_PAIR_B", int16s(Tag::BbPairB, {1, 2}), {bitmapButton}, {item, timer}},
        {"BB_VALUE_B", int16s(Tag::BbValueB, {1}), {bitmapButton}, {item, timer}},
        {"BB_VALUE_C", int16s(Tag::BbValueC, {1}), {bitmapButton}, {item, timer}},
        {"BB_TIP", string(Tag::BbTip, "tip"), {bitmapButton}, {item, timer, button}},
        {"IGNORE4B",
         [](RecordWriter& w) {
             w.tag(Tag::Ignore4B).bytes({1, 2, 3, 4});
         },
         {formKind, button},
         {beforeAnyObject}},
        {"COPY_MENU", int16s(Tag::CopyMenu, {1}), {formKind, button}, {beforeAnyObject}},
        {"IGNORE8",
         [](RecordWriter& w) {
             w.tag(Tag::Ignore8).bytes({1, 2, 3, 4, 5, 6, 7, 8});
         },
         {formKind, button},
         {beforeAnyObject}},
        {"FONT_SIZE", int16s(Tag::FontSize, {12}), fonted, fontRefused},
        {"FONT_BOLD", int16s(Tag::FontBold, {1}), fonted, fontRefused},
        {"FONT_ITALIC", int16s(Tag::FontItalic, {1}), fonted, fontRefused},
        {"FONT_UNDERLINE", int16s(Tag::FontUnderline, {1}), fonted, fontRefused},
        {"FONT_STRIKEOUT", int16s(Tag::FontStrikeout, {1}), fonted, fontRefused},
        {"FONT_FACE", string(Tag::FontFace, "IPAGothic"), fonted, fontRefused},
        {"FONT_FACE_EX", [](RecordWriter& w) { w.tag(Tag::FontFaceEx).string("IPAGothic").int16(128).int16(1); },
         fonted, fontRefused},
        {"EVENTS", events({1, {}, 2}), {formKind, button, printer}, {beforeAnyObject}},
    };
    for (const Row& row : rows) {
        for (int kind : row.accepted) {
            SCOPED_TRACE(::testing::Message() << row.tag << " on kind " << kind);
            if (!created(kind))
                continue;
            const ReadResult result = read(recordOn(kind, row.item));
            EXPECT_TRUE(readsToTheEnd(result, lastRecord()));
        }
        for (int kind : row.refused) {
            SCOPED_TRACE(::testing::Message() << row.tag << " refused on kind " << kind);
            if (!created(kind))
                continue;
            EXPECT_TRUE(failsWith(read(recordOn(kind, row.item)), ReadFailure::CannotOpenWindow));
        }
    }
}

TEST_F(FormReaderTest, CaptionOfAnEditBoxIsItsContents)
{
    const Text contents = textFromUtf8("変換 42");
    ASSERT_TRUE(readsToTheEnd(
        read(recordOn(edit, [&](RecordWriter& w) { w.tag(Tag::Name).string("E").tag(Tag::Caption).string(contents); })),
        lastRecord()));
    auto* box = qobject_cast<QLineEdit*>(realWidget(widget("E")));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QString::fromUtf8("変換 42"));
    EXPECT_EQ(form().controls().find("E")->caption(), contents);
}

TEST_F(FormReaderTest, OperandsOutsideTheirRangesAreRefused)
{
    struct Row {
        std::string label;
        int kind;
        Items item;
        bool accepted;
    };
    std::vector<Row> rows;
    for (Tag tag : {Tag::TextColorIndex, Tag::DrawColorIndex, Tag::BackColorIndex}) {
        const std::string name(forms::findTag(std::int16_t(tag))->name);
        for (int index : {0, 15})
            rows.push_back({name + " " + std::to_string(index), formKind, int16s(tag, {index}), true});
        for (int index : {16, -1})
            rows.push_back({name + " " + std::to_string(index), formKind, int16s(tag, {index}), false});
    }
    rows.push_back({"TEXT_SCREEN 132 x 124", formKind, int16s(Tag::TextScreen, {132, 124}), true});
    rows.push_back({"TEXT_SCREEN 133 x 124", formKind, int16s(Tag::TextScreen, {133, 124}), false});
    rows.push_back({"TEXT_SCREEN 132 x 125", formKind, int16s(Tag::TextScreen, {132, 125}), false});
    for (int mode = 0; mode <= 6; ++mode)
        rows.push_back({"SCALE_MODE " + std::to_string(mode), formKind, int16s(Tag::ScaleMode, {mode}), true});
    rows.push_back({"SCALE_MODE 7", formKind, int16s(Tag::ScaleMode, {7}), false});
    rows.push_back({"SCALE_MODE -1", formKind, int16s(Tag::ScaleMode, {-1}), false});
    for (int attribute : {0, 1, 4, 5, 2, 3, 6}) {
        const bool accepted = attribute != 2 && attribute != 3 && attribute != 6;
        for (int top : {0, 0x8000}) {
            const int value = attribute | top;
            rows.push_back({"TEXT_ATTRIBUTE " + std::to_string(value), formKind,
                            [value](RecordWriter& w) { w.tag(Tag::TextAttribute).uint16(std::uint16_t(value)); },
                            accepted});
        }
    }
    for (int kind : {1, 2, 19, -1})
        rows.push_back({"CREATE of kind " + std::to_string(kind), beforeAnyObject,
                        [kind](RecordWriter& w) { w.create(std::int16_t(kind), visible, 0); }, false});

    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const ReadResult result = read(recordOn(row.kind, row.item));
        if (row.accepted)
            EXPECT_TRUE(readsToTheEnd(result, lastRecord()));
        else
            EXPECT_TRUE(failsWith(result, ReadFailure::CannotOpenWindow));
    }
}

TEST_F(FormReaderTest, StringsAreTakenUpToTheirLimits)
{
    auto classRecord = [](const Text& name, const Text& icon) {
        RecordWriter w;
        w.tag(Tag::Class).string(name).string(icon).create(0, formFlags, 0).end();
        return w.record();
    };
    auto faceEx = [](const Text& face) {
        return [face](RecordWriter& w) { w.tag(Tag::FontFaceEx).string(face).int16(128).int16(1); };
    };
    struct Row {
        const char* label;
        int kind;  // whose created(kind) the row needs
        Record record;
        std::optional<ReadFailure> failure;
    };
    const Row rows[] = {
        {"NAME of 21 bytes", formKind, recordOn(formKind, string(Tag::Name, bytes(21))), std::nullopt},
        {"NAME of 22 bytes", formKind, recordOn(formKind, string(Tag::Name, bytes(22))), ReadFailure::CannotOpenWindow},
        // No menu of these names exists: at a legal length the resource is
        // what is missing.
        {"MENU of 31 bytes", formKind, recordOn(formKind, string(Tag::Menu, bytes(31))), ReadFailure::ResourceMissing},
        {"MENU of 32 bytes", formKind, recordOn(formKind, string(Tag::Menu, bytes(32))), ReadFailure::CannotOpenWindow},
        {"BITMAP of no bytes", bitmapButton, recordOn(bitmapButton, string(Tag::Bitmap, "")), std::nullopt},
        {"BITMAP of 16 bytes", bitmapButton, recordOn(bitmapButton, string(Tag::Bitmap, bytes(16))),
         ReadFailure::ResourceMissing},
        {"BITMAP of 17 bytes", bitmapButton, recordOn(bitmapButton, string(Tag::Bitmap, bytes(17))),
         ReadFailure::CannotOpenWindow},
        {"CURSOR_NAME of 16 bytes", formKind, recordOn(formKind, string(Tag::CursorName, bytes(16))), std::nullopt},
        {"CURSOR_NAME of 17 bytes", formKind, recordOn(formKind, string(Tag::CursorName, bytes(17))),
         ReadFailure::CannotOpenWindow},
        {"FONT_FACE of 31 bytes", formKind, recordOn(formKind, string(Tag::FontFace, bytes(31))), std::nullopt},
        {"FONT_FACE of 32 bytes", formKind, recordOn(formKind, string(Tag::FontFace, bytes(32))),
         ReadFailure::CannotOpenWindow},
        {"FONT_FACE_EX of 31 bytes", formKind, recordOn(formKind, faceEx(bytes(31))), std::nullopt},
        {"FONT_FACE_EX of 32 bytes", formKind, recordOn(formKind, faceEx(bytes(32))), ReadFailure::CannotOpenWindow},
        {"CLASS name of 17 bytes", formKind, classRecord(bytes(17), ""), std::nullopt},
        {"CLASS name of 18 bytes", formKind, classRecord(bytes(18), ""), ReadFailure::CannotOpenWindow},
        {"CLASS icon of 15 bytes", formKind, classRecord("F", bytes(15)), std::nullopt},
        {"CLASS icon of 16 bytes", formKind, classRecord("F", bytes(16)), ReadFailure::CannotOpenWindow},
        {"event name of 28 bytes", button, recordOn(button, events({1, {{101, bytes(28)}}, 2})), std::nullopt},
        {"event name of 29 bytes", button, recordOn(button, events({1, {{101, bytes(29)}}, 2})),
         ReadFailure::CannotOpenWindow},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        if (!created(row.kind))
            continue;
        const ReadResult result = read(row.record);
        if (row.failure)
            EXPECT_TRUE(failsWith(result, *row.failure));
        else
            EXPECT_TRUE(readsToTheEnd(result, row.record));
    }
}

// A form whose CHILDREN nest picture boxes that many levels deep.
Record nested(int levels)
{
    RecordWriter w;
    w.tag(Tag::Class).string("F").string("").create(0, formFlags, 0);
    for (int level = 0; level < levels; ++level)
        w.tag(Tag::Children).create(picture, visible, 0);
    for (int level = 0; level < levels; ++level)
        w.end();
    return w.end().record();
}

TEST_F(FormReaderTest, FaultyStructuresAreRefusedWithoutHarm)
{
    auto start = [] {
        RecordWriter w;
        w.tag(Tag::Class).string("F").string("").create(0, formFlags, 0);
        return w;
    };
    struct Row {
        const char* label;
        Record record;
    };
    const Row rows[] = {
        {"CAPTION before anything", RecordWriter().tag(Tag::Caption).string("x").end().record()},
        {"CAPTION after CLASS, before the form's CREATE",
         RecordWriter()
             .tag(Tag::Class)
             .string("F")
             .string("")
             .tag(Tag::Caption)
             .string("x")
             .create(0, formFlags, 0)
             .end()
             .record()},
        {"a form without a CLASS", RecordWriter().create(0, formFlags, 0).end().record()},
        {"CAPTION first in CHILDREN", recordOn(beforeAnyObject, string(Tag::Caption, "x"))},
        {"a string without its zero byte", start().tag(Tag::Caption).bytes({'a', 'b', 'c'}).record()},
        {"a CHILDREN block that never ends", start().tag(Tag::Children).create(button, visible, 0).record()},
        {"a top-level block that never ends", start().record()},
        {"an event list without an end word", start().tag(Tag::Events).int16(1).int16(101).string("F_ON").record()},
        {"an event list ending inside its lead word", start().tag(Tag::Events).bytes({1}).record()},
        {"an item cut off in its operands", start().tag(Tag::Bounds).int16(1).int16(2).record()},
        {"a CREATE cut off in its flags",
         RecordWriter().tag(Tag::Class).string("F").string("").tag(Tag::Create).int16(0).bytes({0xC4}).record()},
        {"blocks 40 levels deep", nested(40)},
        {"tag 3 before anything", RecordWriter().rawTag(3).end().record()},
        {"tag 3 on the form", start().rawTag(3).end().record()},
        {"tag 3 first in CHILDREN", start().tag(Tag::Children).rawTag(3).end().end().record()},
        {"tag 3 on a control", start().tag(Tag::Children).create(button, visible, 0).rawTag(3).end().end().record()},
        {"no items at all", RecordWriter().record()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const ReadResult result = read(row.record);
        EXPECT_TRUE(failsWith(result, ReadFailure::CannotOpenWindow));
        EXPECT_LE(result.endOffset, row.record.size());
    }
    // Depth alone refuses: the same nesting, shallower, reads.
    EXPECT_TRUE(readsToTheEnd(read(nested(10)), lastRecord()));

    // What follows the final END is no part of the description.
    const ReadResult trailing = read(start().end().rawTag(3).record());
    EXPECT_FALSE(trailing.failure.has_value());
    EXPECT_EQ(trailing.endOffset, lastRecord().size() - 2);
}

// A form "F" holding a button "btn" that declares the given events.
Record buttonRecord(const EventList& declared)
{
    RecordWriter w;
    w.tag(Tag::Class).string("F").string("").create(0, formFlags, 0).tag(Tag::Name).string("F");
    w.tag(Tag::Bounds)
        .int16(0)
        .int16(0)
        .int16(std::int16_t(Form::outerWidthFor(200)))
        .int16(std::int16_t(Form::outerHeightFor(100)));
    w.tag(Tag::Children).create(button, visible, 0).tag(Tag::Name).string("btn").tag(Tag::Caption).string("b");
    w.tag(Tag::Bounds).int16(10).int16(10).int16(80).int16(24);
    w.tag(Tag::Events).eventList(declared);
    return w.end().end().record();
}

TEST_F(FormReaderTest, DeclaredNamesAreBoundWhenTheProgramHasThem)
{
    struct Row {
        const char* label;
        std::vector<const char*> exported;
        EventList declared;
        bool table;
        std::vector<Text> queued;
    };
    const Row rows[] = {
        {"empty list, no handler of the usual name", {"FE$OTHER_ON", "FE$BTN_CLICK"}, {1, {}, 2}, false, {}},
        {"empty list, a handler of the usual name", {"FE$BTN_ON"}, {1, {}, 2}, false, {"FE$BTN_ON"}},
        {"declared names without handlers: the usual name",
         {"FE$BTN_ON"},
         {1, {{101, "NOWHERE"}, {108, "BTN_CLICK"}}, 2},
         false,
         {"FE$BTN_ON"}},
        {"a declared name other than the usual one",
         {"FE$ELSEWHERE", "FE$BTN_ON"},
         {1, {{101, "ELSEWHERE"}}, 2},
         true,
         {"FE$ELSEWHERE"}},
        {"the first declared name that has a handler",
         {"FE$SECOND", "FE$THIRD", "FE$BTN_ON"},
         {1, {{101, "FIRST"}, {101, "SECOND"}, {101, "THIRD"}}, 2},
         true,
         {"FE$SECOND"}},
        {"a table without this event: the usual name",
         {"FE$ELSEWHERE", "FE$BTN_ON"},
         {1, {{108, "ELSEWHERE"}}, 2},
         true,
         {"FE$BTN_ON"}},
        {"declared names keep their case",
         {"FE$ELSEWHERE", "FE$BTN_ON"},
         {1, {{101, "elsewhere"}}, 2},
         false,
         {"FE$BTN_ON"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        handlers = HandlerTable();
        for (const char* name : row.exported)
            handlers.add(name, loggingHandler<1>);
        ASSERT_TRUE(readsToTheEnd(read(buttonRecord(row.declared)), lastRecord()));
        Control* control = form().controls().find("btn");
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(form().events().table(control->id()) != nullptr, row.table);
        ASSERT_TRUE(queuedNames().empty());
        QTest::mouseClick(widgetOf(*control), Qt::LeftButton);
        EXPECT_EQ(queuedNames(), row.queued);
    }
}

TEST_F(FormReaderTest, TheStartEventIsRaisedAtTheNameAndAfterADeclaredStartName)
{
    struct Row {
        const char* label;
        std::vector<const char*> exported;
        std::optional<EventList> declared;
        std::vector<Text> queued;
    };
    const Row rows[] = {
        {"the usual name, no event list", {"FE$F_START"}, std::nullopt, {"FE$F_START"}},
        {"the usual name, also declared", {"FE$F_START"}, EventList{1, {{103, "F_START"}}, 2}, {"FE$F_START"}},
        {"the usual name declared in other case",
         {"FE$F_START", "FE$f_start"},
         EventList{1, {{103, "f_start"}}, 2},
         {"FE$F_START"}},
        {"another name declared", {"FE$BEGIN"}, EventList{1, {{103, "BEGIN"}}, 2}, {"FE$BEGIN"}},
        {"both: the usual at the name, the declared after the list",
         {"FE$F_START", "FE$BEGIN"},
         EventList{1, {{103, "BEGIN"}}, 2},
         {"FE$F_START", "FE$BEGIN"}},
        {"another name declared, not exported", {}, EventList{1, {{103, "BEGIN"}}, 2}, {}},
        {"a start name on a form's other event", {"FE$BEGIN"}, EventList{1, {{108, "BEGIN"}}, 2}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        handlers = HandlerTable();
        for (const char* name : row.exported)
            handlers.add(name, loggingHandler<1>);
        RecordWriter w;
        w.tag(Tag::Class).string("F").string("").create(0, formFlags, 0).tag(Tag::Name).string("F");
        if (row.declared)
            w.tag(Tag::Events).eventList(*row.declared);
        w.end();
        ASSERT_TRUE(readsToTheEnd(read(w.record()), lastRecord()));
        EXPECT_EQ(queuedNames(), row.queued);
        EXPECT_TRUE(handlerLog().empty()) << "handlers run only in the wait";
    }
}

// Every usual name of an object, so that whatever it raises is queued.
void exportAllUsualNames(HandlerTable& table, const std::string& upperName)
{
    for (int k = 0; k < eventKindCount; ++k)
        table.add(exportNameOf(upperName + std::string(eventSuffix(EventKind(k)))), loggingHandler<1>);
}

TEST_F(FormReaderTest, EachKindRaisesItsEvents)
{
    using Action = std::function<void(QWidget * control, QWidget * other)>;
    struct Row {
        const char* label;
        int kind;
        Items extra;  // on the control, after its NAME and BOUNDS
        Action action;
        std::vector<Text> queued;
    };
    auto click = [](QWidget* c, QWidget*) { QTest::mouseClick(c, Qt::LeftButton); };
    // On the indicator: a box without a caption takes no click beside it.
    auto clickIndicator = [](QWidget* c, QWidget*) {
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
    };
    auto focusOn = [](QWidget* w) {
        w->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
    };
    // A record gives a list no items: the test puts three in, focuses the
    // list, forgets what that raised, and then acts on the second item.
    auto onSecondItem = [this, focusOn](QWidget* focused, QListWidget* list, auto act) {
        list->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
        focusOn(focused);
        queuedNames();
        act(list->viewport(), list->visualItemRect(list->item(1)).center());
    };
    auto listOf = [](QWidget* c) { return qobject_cast<QListWidget*>(realWidget(c)); };
    auto simpleComboOf = [](QWidget* c) { return dynamic_cast<SimpleComboBox*>(realWidget(c)); };
    auto clickAt = [](QWidget* w, QPoint p) { QTest::mouseClick(w, Qt::LeftButton, {}, p); };
    // As the desktop delivers one: a press and a release, then the double click.
    auto doubleClickAt = [](QWidget* w, QPoint p) {
        QTest::mouseClick(w, Qt::LeftButton, {}, p);
        QTest::mouseDClick(w, Qt::LeftButton, {}, p);
    };
    const Items tall = int16s(Tag::Bounds, {10, 10, 120, 80});
    const Row rows[] = {
        {"button click", button, {}, click, {"FE$C_ON"}},
        {"label click", label, {}, click, {"FE$C_CLICK"}},
        {"label double click",
         label,
         {},
         [=](QWidget* c, QWidget*) { doubleClickAt(c, c->rect().center()); },
         {"FE$C_CLICK", "FE$C_DBLCLICK"}},
        {"edit typing, a change per key",
         edit,
         {},
         [this, focusOn](QWidget* c, QWidget*) {
             focusOn(c);
             queuedNames();
             QTest::keyClicks(c, "12");
         },
         {"FE$C_CHANGE", "FE$C_CHANGE"}},
        {"edit focus in and out",
         edit,
         {},
         [focusOn](QWidget* c, QWidget* other) {
             focusOn(c);
             focusOn(other);
         },
         {"FE$C_SETFOCUS", "FE$C_KILLFOCUS"}},
        {"option click", option, {}, clickIndicator, {"FE$C_ON"}},
        {"check click", check, {}, clickIndicator, {"FE$C_ON"}},
        {"list, a click on an item",
         list,
         tall,
         [=](QWidget* c, QWidget*) { onSecondItem(c, listOf(c), clickAt); },
         {"FE$C_CHANGE"}},
        {"list, a double click on an item",
         list,
         tall,
         [=](QWidget* c, QWidget*) { onSecondItem(c, listOf(c), doubleClickAt); },
         {"FE$C_CHANGE", "FE$C_DBLCLICK"}},
        {"list focus in and out",
         list,
         tall,
         [focusOn](QWidget* c, QWidget* other) {
             focusOn(c);
             focusOn(other);
         },
         {"FE$C_SETFOCUS", "FE$C_KILLFOCUS"}},
        {"combo box, a click on an item of its list",
         combo,
         tall,
         [=](QWidget* c, QWidget*) { onSecondItem(simpleComboOf(c)->edit(), simpleComboOf(c)->list(), clickAt); },
         {"FE$C_CHANGE"}},
        {"combo box focus in and out",
         combo,
         tall,
         [focusOn, simpleComboOf](QWidget* c, QWidget* other) {
             focusOn(simpleComboOf(c)->edit());
             focusOn(other);
         },
         {"FE$C_SETFOCUS", "FE$C_KILLFOCUS"}},
        {"horizontal scroll bar, a click on its right arrow",
         hscroll,
         int16s(Tag::ScrollRange, {0, 100}),
         [](QWidget* c, QWidget*) {
             QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(c->width() - 3, c->height() / 2));
         },
         {"FE$C_CHANGE"}},
        {"horizontal scroll bar at its end: no change",
         hscroll,
         int16s(Tag::ScrollRange, {0, 0}),
         [](QWidget* c, QWidget*) {
             QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(c->width() - 3, c->height() / 2));
         },
         {}},
        {"timer",
         timer,
         [](RecordWriter& w) { w.tag(Tag::TimerSetting).int16(1).int32(1); },
         [this](QWidget*, QWidget*) {
             // Waits for its first tick; the test's own ticks keep the wait
             // from hanging should it never come.
             QTimer wake;
             wake.start(10);
             for (int round = 0; round < 500 && runtime().queue().empty(); ++round)
                 QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
         },
         {"FE$C_TIMER"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        if (!created(row.kind))
            continue;
        handlers = HandlerTable();
        exportAllUsualNames(handlers, "C");
        RecordWriter w;
        w.tag(Tag::Class).string("F").string("").create(0, formFlags, 0).tag(Tag::Name).string("F");
        w.tag(Tag::Bounds)
            .int16(0)
            .int16(0)
            .int16(std::int16_t(Form::outerWidthFor(300)))
            .int16(std::int16_t(Form::outerHeightFor(150)));
        w.tag(Tag::Children);
        w.create(std::int16_t(row.kind), visible, 0).tag(Tag::Name).string("C");
        w.tag(Tag::Bounds).int16(10).int16(10).int16(120).int16(24);
        if (row.extra)
            row.extra(w);
        // Somewhere else for the focus to go.
        w.create(button, visible, 0)
            .tag(Tag::Name)
            .string("OTHER")
            .tag(Tag::Bounds)
            .int16(10)
            .int16(60)
            .int16(80)
            .int16(24);
        w.end().end();
        ASSERT_TRUE(readsToTheEnd(read(w.record()), lastRecord()));
        widgetOf(form())->activateWindow();
        QCoreApplication::processEvents();
        ASSERT_TRUE(widgetOf(form())->isActiveWindow());
        queuedNames();
        row.action(widget("C"), widget("OTHER"));
        EXPECT_EQ(queuedNames(), row.queued);
    }
}

TEST_F(FormReaderTest, AFormRaisesResizeAndOnClosingQueryCloseThenEnd)
{
    for (const char* name : {"FE$F_RESIZE", "FE$F_QUERYCLOSE", "FE$F_END"})
        handlers.add(name, loggingHandler<1>);
    RecordWriter w;
    w.tag(Tag::Class).string("F").string("").create(0, formFlags, 0).tag(Tag::Name).string("F");
    w.tag(Tag::Bounds)
        .int16(0)
        .int16(0)
        .int16(std::int16_t(Form::outerWidthFor(200)))
        .int16(std::int16_t(Form::outerHeightFor(100)));
    w.end();
    ASSERT_TRUE(readsToTheEnd(read(w.record()), lastRecord()));
    QCoreApplication::processEvents();
    queuedNames();

    QWidget* window = widgetOf(form());
    window->resize(240, 130);
    QCoreApplication::processEvents();
    EXPECT_EQ(queuedNames(), std::vector<Text>{"FE$F_RESIZE"});

    window->close();
    EXPECT_EQ(queuedNames(), (std::vector<Text>{"FE$F_QUERYCLOSE", "FE$F_END"}));
}

}  // namespace
}  // namespace minaris::test
