#include "tools/FormSource.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "forms/MenuResource.h"
#include "forms/RecordCursor.h"
#include "forms/RecordFormat.h"
#include "runtime/Resources.h"
#include "runtime/qt/text/Cp932.h"
#include "tests/support/MenuItems.h"

namespace minaris::forms {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Names = std::vector<std::string>;
using test::command;
using test::separator;
using test::submenu;

const FormRecord& mainFormSource()
{
    static const FormRecord form = readFormSource(MINARIS_SOURCE_DIR "/forms/MAINFORM.json");
    return form;
}

// One item as read back from a record, by the tag table alone.
struct Item {
    std::string tag;
    std::vector<std::int64_t> numbers;
    std::vector<Text> strings;
    EventList events;
    std::vector<Item> children;
};

using Block = std::vector<Item>;

::testing::AssertionResult readBlock(RecordCursor& cursor, Block& block);

::testing::AssertionResult readOperand(RecordCursor& cursor, OperandLayout shape, Item& item)
{
    std::int16_t int16 = 0;
    std::uint16_t uint16 = 0;
    std::int32_t int32 = 0;
    Text text;
    CursorStatus status = CursorStatus::Ok;
    switch (shape.type) {
    case OperandType::Int16:
        status = cursor.readInt16(int16);
        item.numbers.push_back(int16);
        break;
    case OperandType::Flags16:
        status = cursor.readUInt16(uint16);
        item.numbers.push_back(uint16);
        break;
    case OperandType::Int32:
        status = cursor.readInt32(int32);
        item.numbers.push_back(int32);
        break;
    case OperandType::String:
        status = cursor.readString(text, shape.limit);
        item.strings.push_back(text);
        break;
    case OperandType::Bytes: status = cursor.skip(static_cast<std::size_t>(shape.limit)); break;
    case OperandType::EventList: status = cursor.readEventList(item.events); break;
    case OperandType::Block: return readBlock(cursor, item.children);
    }
    if (status != CursorStatus::Ok)
        return ::testing::AssertionFailure() << "cursor status " << static_cast<int>(status);
    return ::testing::AssertionSuccess();
}

// Reads items up to and including the block's END.
::testing::AssertionResult readBlock(RecordCursor& cursor, Block& block)
{
    for (;;) {
        const std::size_t at = cursor.offset();
        std::int16_t value = 0;
        if (cursor.readInt16(value) != CursorStatus::Ok)
            return ::testing::AssertionFailure() << "the record ends before END, at offset " << at;
        const TagLayout* layout = findTag(value);
        if (!layout)
            return ::testing::AssertionFailure() << "no tag " << value << " at offset " << at;
        Item item;
        item.tag = layout->name;
        for (int i = 0; i < layout->operandCount; ++i) {
            if (auto read = readOperand(cursor, layout->operands[i], item); !read)
                return read << " in " << layout->name << " at offset " << at;
        }
        block.push_back(std::move(item));
        if (layout->tag == Tag::End)
            return ::testing::AssertionSuccess();
    }
}

Names tagNames(const Block& block)
{
    Names names;
    for (const Item& item : block)
        names.push_back(item.tag);
    return names;
}

const Item* find(const Block& block, std::string_view tag)
{
    for (const Item& item : block) {
        if (item.tag == tag)
            return &item;
    }
    return nullptr;
}

// The nested block holds the controls one after another; each ends with its EVENTS.
std::vector<Block> splitControls(const Block& children)
{
    std::vector<Block> controls(1);
    for (const Item& item : children) {
        if (item.tag == "END")
            break;
        controls.back().push_back(item);
        if (item.tag == "EVENTS")
            controls.emplace_back();
    }
    controls.pop_back();
    return controls;
}

class MainFormRecord : public ::testing::Test {
protected:
    void SetUp() override
    {
        const FormRecord& form = mainFormSource();
        ASSERT_TRUE(form.ok()) << form.error;
        RecordCursor cursor(form.bytes);
        ASSERT_TRUE(readBlock(cursor, top));
        EXPECT_TRUE(cursor.atEnd()) << "bytes after the top-level END at offset " << cursor.offset();
        const Item* children = find(top, "CHILDREN");
        ASSERT_NE(children, nullptr);
        controls = splitControls(children->children);
    }

    const Block* control(std::string_view name) const
    {
        for (const Block& block : controls) {
            const Item* item = find(block, "NAME");
            if (item && item->strings.at(0) == name)
                return &block;
        }
        return nullptr;
    }

    Block top;
    std::vector<Block> controls;
};

TEST_F(MainFormRecord, HasItsNameLanguageSizeAndFrame)
{
    const FormRecord& form = mainFormSource();
    EXPECT_EQ(form.name, "MAINFORM");
    EXPECT_EQ(form.language, 1041);
    ASSERT_EQ(form.bytes.size(), 2679u);
    EXPECT_EQ(Bytes(form.bytes.begin(), form.bytes.begin() + 6), (Bytes{'Q', 'Z', 1, 0, 1, 0}));
    EXPECT_EQ(form.bytes[2677], 2);
    EXPECT_EQ(form.bytes[2678], 0);
}

TEST_F(MainFormRecord, TopLevelItemsComeInOrder)
{
    const Names expected{"CLASS",
                         "CREATE",
                         "KEEP_BITMAP",
                         "TEXT_SCREEN",
                         "CAPTION",
                         "NAME",
                         "TEXT_COLOR_INDEX",
                         "DRAW_COLOR_INDEX",
                         "BACK_COLOR_INDEX",
                         "IGNORE8",
                         "COPY_MENU",
                         "FONT_SIZE",
                         "FONT_FACE_EX",
                         "BOUNDS",
                         "EVENTS",
                         "CHILDREN",
                         "SHOWN",
                         "DISABLED",
                         "END"};
    EXPECT_EQ(tagNames(top), expected);
}

TEST_F(MainFormRecord, ControlsComeInOrderWithTheirItemsInOrder)
{
    const Names expectedNames{"TEXT1",   "TEXT2",   "BUTTON1", "BUTTON2", "BUTTON3", "BUTTON4", "BUTTON5", "BUTTON6",
                              "BUTTON7", "EDIT1",   "TEXT11",  "TEXT12",  "TEXT13",  "TEXT14",  "TEXT15",  "TEXT16",
                              "TEXT17",  "BUTTON8", "TEXT18",  "TEXT3",   "TEXT4",   "TEXT5"};
    const Names withCaption{"CREATE",    "CAPTION",      "NAME",   "TEXT_COLOR", "BACK_COLOR",
                            "FONT_SIZE", "FONT_FACE_EX", "BOUNDS", "EVENTS"};
    Names withoutCaption = withCaption;
    std::erase(withoutCaption, "CAPTION");

    ASSERT_EQ(controls.size(), expectedNames.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        SCOPED_TRACE(expectedNames[i]);
        const Item* name = find(controls[i], "NAME");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->strings.at(0), expectedNames[i]);
        EXPECT_EQ(tagNames(controls[i]), expectedNames[i] == "EDIT1" ? withoutCaption : withCaption);
    }
    EXPECT_EQ(tagNames(find(top, "CHILDREN")->children).back(), "END");
}

TEST_F(MainFormRecord, CarriesTheNumbersOfItsItems)
{
    struct Row {
        const char* control;  // nullptr: the form itself
        const char* tag;
        std::vector<std::int64_t> numbers;
    };
    const Row rows[] = {
        {nullptr, "CREATE", {0, 0x01C4, 0}},
        {nullptr, "TEXT_SCREEN", {80, 26}},
        {nullptr, "FONT_FACE_EX", {128, 12}},
        {nullptr, "BOUNDS", {15, 33, 648, 495}},
        {nullptr, "SHOWN", {1}},
        {"TEXT1", "CREATE", {8, 0x0800, 0}},
        {"TEXT1", "TEXT_COLOR", {0x000000FF}},
        {"TEXT1", "BACK_COLOR", {0x0000FFFF}},
        {"TEXT2", "CREATE", {8, 0x0800, 0x0001}},
        {"TEXT2", "TEXT_COLOR", {0x00FF00FF}},
        {"BUTTON1", "CREATE", {3, 0x0C00, 0}},
        {"BUTTON8", "BOUNDS", {209, 341, 77, 22}},
        {"EDIT1", "CREATE", {7, 0x0C00, 0x0180}},
        {"EDIT1", "TEXT_COLOR", {0x00FF0000}},
        {"TEXT17", "FONT_SIZE", {13}},
        {"TEXT18", "BACK_COLOR", {0x00FFFF00}},
        {"TEXT5", "FONT_FACE_EX", {1, 12}},
        {"TEXT5", "BOUNDS", {132, 429, 484, 22}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.control ? row.control : "MAINFORM") + " " + row.tag);
        const Block* block = row.control ? control(row.control) : &top;
        ASSERT_NE(block, nullptr);
        const Item* item = find(*block, row.tag);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->numbers, row.numbers);
    }
}

TEST_F(MainFormRecord, CarriesItsTextsAsCodePage932Bytes)
{
    struct Row {
        const char* control;
        const char* tag;
        Text expected;
    };
    const Row rows[] = {
        {nullptr, "CAPTION", "\x83\x7E\x83\x69\x83\x8A\x83\x58"},
        {"TEXT1", "CAPTION",
         "\x83\x7E\x83\x69\x83\x8A\x83\x58\x81\x40"
         "2003/02/10"},
        {"TEXT2", "CAPTION", "\x82\x50  2  3  4  5  6  7  8  9"},
        {"TEXT3", "CAPTION", "support.minaris.puzzle@example.invalid"},
        {"TEXT12", "CAPTION", " "},
        {"TEXT17", "CAPTION", ""},
        {"TEXT18", "CAPTION", " \x91\x80\x8D\xEC\x8F\x87\x8F\x98"},
        {"TEXT1", "FONT_FACE_EX", "\x82\x6C\x82\x72 \x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E"},
        {"TEXT11", "FONT_FACE_EX", "\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.control ? row.control : "MAINFORM") + " " + row.tag);
        const Block* block = row.control ? control(row.control) : &top;
        ASSERT_NE(block, nullptr);
        const Item* item = find(*block, row.tag);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->strings.at(0), row.expected);
    }
    EXPECT_EQ(find(*control("TEXT3"), "CAPTION")->strings.at(0).size(), 38u);
}

TEST_F(MainFormRecord, ListsTheEventsOfTheFormAndOfEachKindOfControl)
{
    struct Row {
        const char* control;
        std::vector<std::pair<std::int16_t, Text>> entries;
    };
    const Row rows[] = {
        {nullptr,
         {{103, "MAINFORM_START"},
          {104, "MAINFORM_END"},
          {105, "MAINFORM_SETFOCUS"},
          {106, "MAINFORM_KILLFOCUS"},
          {107, "MAINFORM_RESIZE"},
          {108, "MAINFORM_CLICK"},
          {109, "MAINFORM_DBLCLICK"},
          {110, "MAINFORM_MOUSEDOWN"},
          {111, "MAINFORM_MOUSEUP"},
          {112, "MAINFORM_MOUSEMOVE"},
          {117, "MAINFORM_QUERYCLOSE"}}},
        {"TEXT1", {{108, "TEXT1_CLICK"}, {109, "TEXT1_DBLCLICK"}}},
        {"TEXT5", {{108, "TEXT5_CLICK"}, {109, "TEXT5_DBLCLICK"}}},
        {"BUTTON1", {{101, "BUTTON1_ON"}}},
        {"BUTTON8", {{101, "BUTTON8_ON"}}},
        {"EDIT1", {{102, "EDIT1_CHANGE"}, {105, "EDIT1_SETFOCUS"}, {106, "EDIT1_KILLFOCUS"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.control ? row.control : "MAINFORM");
        const Block* block = row.control ? control(row.control) : &top;
        ASSERT_NE(block, nullptr);
        const EventList& events = find(*block, "EVENTS")->events;
        EXPECT_EQ(events.lead, 1);
        EXPECT_EQ(events.end, 2);
        std::vector<std::pair<std::int16_t, Text>> entries;
        for (const EventEntry& entry : events.entries)
            entries.emplace_back(entry.code, entry.name);
        EXPECT_EQ(entries, row.entries);
    }
}

TEST(ProgramResources, CarryTheMainFormRecordAndTheVersionInfo)
{
    const Resource* record = findResource("RCDATA", "mainform");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->language, 1041);
    EXPECT_EQ(Bytes(record->data, record->data + record->size), mainFormSource().bytes);

    const Resource* version = findResource("RCDATA", "QZ$VERSIONINFO");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(Bytes(version->data, version->data + version->size), (Bytes{'Q', 'Z', 0, 0, 5, 0, 16, 0}));

    EXPECT_EQ(findResource("rcdata", "MAINFORM"), nullptr);
    EXPECT_EQ(findResource("RCDATA", "MAINFORM2"), nullptr);
}

QByteArray source(const char* items)
{
    return QByteArray(R"({"record": "T", "language": 1041, "items": )") + items + "}";
}

TEST(FormSource, WritesOperandsByTheirTypes)
{
    struct Row {
        const char* label;
        const char* items;
        Bytes expected;  // after the header
    };
    const Row rows[] = {
        {"nothing but the END", "[]", {2, 0}},
        {"hex string for an int16 bit pattern", R"([["FONT_SIZE", "0xFFFF"]])", {70, 0, 0xFF, 0xFF, 2, 0}},
        {"negative int16", R"([["FONT_SIZE", -2]])", {70, 0, 0xFE, 0xFF, 2, 0}},
        {"flags up to 0xFFFF", R"([["CREATE", 0, 65535, "0x01c4"]])", {10, 0, 0, 0, 0xFF, 0xFF, 0xC4, 0x01, 2, 0}},
        {"int32 colour", R"([["BACK_COLOR", "0x00FFFF00"]])", {35, 0, 0x00, 0xFF, 0xFF, 0x00, 2, 0}},
        {"int32 from a negative number", R"([["CURSOR", -1]])", {24, 0, 0xFF, 0xFF, 0xFF, 0xFF, 2, 0}},
        {"int16 then int32", R"([["TIMER_SETTING", 1, 1000]])", {52, 0, 1, 0, 0xE8, 0x03, 0, 0, 2, 0}},
        {"two strings", R"([["CLASS", "AB", ""]])", {9, 0, 'A', 'B', 0, 0, 2, 0}},
        {"utf-8 string as cp932", R"([["CAPTION", "ミナ"]])", {11, 0, 0x83, 0x7E, 0x83, 0x69, 0, 2, 0}},
        {"byte operand from int16 words", R"([["IGNORE8", [1, 1, 11, 11]]])", {62, 0, 1, 0, 1, 0, 11, 0, 11, 0, 2, 0}},
        {"four bytes", R"([["IGNORE4A", ["0x0201", -1]]])", {38, 0, 1, 2, 0xFF, 0xFF, 2, 0}},
        {"event list",
         R"([["EVENTS", 1, [[101, "B"], [117, ""]], 2]])",
         {80, 0, 1, 0, 101, 0, 'B', 0, 117, 0, 0, 2, 0, 2, 0}},
        {"empty event list", R"([["EVENTS", 1, [], -1]])", {80, 0, 1, 0, 0xFF, 0xFF, 2, 0}},
        {"children get their own END",
         R"([["CHILDREN", [["SHOWN", 1]]], ["SHOWN", 0]])",
         {1, 0, 13, 0, 1, 0, 2, 0, 13, 0, 0, 0, 2, 0}},
        {"groups read in place",
         R"([[["SHOWN", 1], [["DISABLED", 0]]], ["NOP"]])",
         {13, 0, 1, 0, 14, 0, 0, 0, 0, 0, 2, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const FormRecord form = convertFormSource(source(row.items));
        ASSERT_TRUE(form.ok()) << form.error;
        ASSERT_GE(form.bytes.size(), headerSize);
        EXPECT_EQ(Bytes(form.bytes.begin() + headerSize, form.bytes.end()), row.expected);
    }
}

TEST(FormSource, NamesTheItemAtFault)
{
    struct Row {
        const char* label;
        QByteArray json;
        std::vector<std::string> fragments;
    };
    const Row rows[] = {
        {"not JSON", "{\"record\": ", {"JSON"}},
        {"no record name", R"({"language": 1041, "items": []})", {"record"}},
        {"no language", R"({"record": "T", "items": []})", {"language"}},
        {"no items", R"({"record": "T", "language": 1041})", {"items"}},
        {"unknown key", R"({"record": "T", "language": 1041, "items": [], "item": []})", {"item"}},
        {"unknown tag name", source(R"([["SHOWN", 1], ["BOGUS", 1]])"), {"items[1]", "BOGUS"}},
        {"item not an array", source(R"(["SHOWN"])"), {"items[0]"}},
        {"END written out", source(R"([["END"]])"), {"items[0] (END)"}},
        {"too few operands", source(R"([["BOUNDS", 1, 2, 3]])"), {"items[0] (BOUNDS)", "4"}},
        {"too many operands", source(R"([["SHOWN", 1, 2]])"), {"items[0] (SHOWN)"}},
        {"events without end word", source(R"([["EVENTS", 1, []]])"), {"items[0] (EVENTS)"}},
        {"string for a number", source(R"([["SHOWN", "one"]])"), {"(SHOWN), operand 1"}},
        {"number for a string", source(R"([["NAME", 5]])"), {"(NAME), operand 1"}},
        {"fraction", source(R"([["SHOWN", 1.5]])"), {"(SHOWN), operand 1"}},
        {"int16 out of range", source(R"([["FONT_SIZE", 32768]])"), {"(FONT_SIZE)", "32768"}},
        {"negative flags", source(R"([["CREATE", 0, -1, 0]])"), {"(CREATE), operand 2"}},
        {"hex wider than the operand", source(R"([["FONT_SIZE", "0x10000"]])"), {"(FONT_SIZE)"}},
        {"not a hex number", source(R"([["FONT_SIZE", "0x1G"]])"), {"(FONT_SIZE)", "0x1G"}},
        {"decimal string", source(R"([["FONT_SIZE", "12"]])"), {"(FONT_SIZE)"}},
        {"int32 out of range", source(R"([["CURSOR", 2147483648]])"), {"(CURSOR)"}},
        {"string over its limit", source(R"([["NAME", "ABCDEFGHIJKLMNOPQRSTUV"]])"), {"(NAME)", "21"}},
        {"second string over its limit",
         source(R"([["CLASS", "A", "ABCDEFGHIJKLMNOP"]])"),
         {"(CLASS), operand 2", "15"}},
        {"limit counts cp932 bytes", source(R"([["NAME", "ミナリスミナリスミナリ"]])"), {"(NAME)", "22 bytes"}},
        {"character not in cp932", source(R"([["CAPTION", "A\u0100"]])"), {"(CAPTION)", "932"}},
        {"byte operand word count", source(R"([["IGNORE8", [1, 1, 11]]])"), {"(IGNORE8)", "4"}},
        {"byte operand word range", source(R"([["IGNORE4B", [1, 70000]]])"), {"(IGNORE4B), operand 1, word 2"}},
        {"event code outside the codes",
         source(R"([["EVENTS", 1, [[99, "A"]], 2]])"),
         {"(EVENTS), operand 1, event 1", "99"}},
        {"event not a pair", source(R"([["EVENTS", 1, [[101, "A"], [102]], 2]])"), {"event 2"}},
        {"event name over its limit",
         source(R"([["EVENTS", 1, [[101, "ABCDEFGHIJKLMNOPQRSTUVWXYZ123"]], 2]])"),
         {"(EVENTS), operand 1, event 1", "28"}},
        {"end word inside the codes", source(R"([["EVENTS", 1, [], 117]])"), {"(EVENTS)", "end word"}},
        {"fault inside a group inside children",
         source(R"([["SHOWN", 1], ["CHILDREN", [[["NAME", "A"], ["BOUNDS", 1]]]]])"),
         {"items[1][1][0][1] (BOUNDS)"}},
        {"children not an array", source(R"([["CHILDREN", 1]])"), {"items[0] (CHILDREN)"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const FormRecord form = convertFormSource(row.json);
        ASSERT_FALSE(form.ok());
        for (const std::string& fragment : row.fragments)
            EXPECT_NE(form.error.find(fragment), std::string::npos) << form.error << "\nlacks: " << fragment;
    }
}

// Resources beside the record. The form's items are the same in every source
// here; only "resources" differs.
QByteArray withResources(const QByteArray& resources)
{
    return QByteArray(R"({"record": "T", "language": 1041, "items": [], "resources": )") + resources + "}";
}

// The pictures that the sources name, in a folder of their own.
class ResourceFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkpath("pics"));
        QImage image(3, 2, QImage::Format_ARGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(path("pics/red.png"), "PNG"));
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(path("blue.png"), "PNG"));
        QFile text(path("pics/note.png"));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("not a picture\n");
    }

    QString path(const char* relative) const { return folder.filePath(QString::fromUtf8(relative)); }

    Bytes fileBytes(const char* relative) const
    {
        QFile file(path(relative));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray content = file.readAll();
        return Bytes(content.begin(), content.end());
    }

    QTemporaryDir folder;
};

struct Expected {
    std::string type;
    Text name;
    Bytes bytes;
};

// A chain of submenus, each holding the next; the innermost holds one command.
std::string nestedItems(int submenus)
{
    std::string json = R"([{"text": "X", "command": 1}])";
    for (int i = 0; i < submenus; ++i)
        json = R"([{"text": "S", "items": )" + json + "}]";
    return json;
}

std::vector<MenuItem> nestedMenu(int submenus)
{
    std::vector<MenuItem> items{command("X", 1)};
    for (int i = 0; i < submenus; ++i)
        items = {submenu("S", std::move(items))};
    return items;
}

TEST_F(ResourceFolder, WritesTheResourcesBesideTheRecord)
{
    const Text menuName = toCp932(QString::fromUtf8("メニュー"));
    struct Row {
        const char* label;
        std::string resources;
        std::vector<Expected> expected;
    };
    const Row rows[] = {
        {"none", "{}", {}},
        {"a submenu with a command, a separator and a disabled command",
         R"json({"menus": {"MAIN": {"items": [{"text": "ファイル(&F)", "items": [
                {"text": "開く(&O)", "command": 1, "disabled": false}, "-",
                {"text": "終了(&X)", "command": 2, "disabled": true}]}]}}})json",
         {{"MENU", "MAIN",
           writeMenu({submenu("ファイル(&F)", {command("開く(&O)", 1), separator(), command("終了(&X)", 2, true)})})}}},
        {"commands on the bar, a disabled submenu holding another, a hex command",
         R"({"menus": {"M": {"items": [{"text": "A", "command": 7},
                {"text": "B", "disabled": true, "items": [{"text": "C", "items": [{"text": "D", "command": "0xFFFF"}]}]},
                {"text": "E", "command": -3}]}}})",
         {{"MENU", "M",
           writeMenu({command("A", 7), submenu("B", {submenu("C", {command("D", -1)})}, true), command("E", -3)})}}},
        {"accelerators and bindings under the menu's name",
         R"({"menus": {"M": {"items": [{"text": "A", "command": 1}],
                "accelerators": [["Ctrl+N", 1], ["F5", 2], ["Ctrl+K, Ctrl+C", 3]],
                "bindings": [[1, "MENU_NEW"], [3, "メニュー_COPY"]]}}})",
         {{"MENU", "M", writeMenu({command("A", 1)})},
          {"ACCELERATORS", "M", writeAccelerators({{"Ctrl+N", 1}, {"F5", 2}, {"Ctrl+K, Ctrl+C", 3}})},
          {"RCDATA", "M", writeMenuBindings({{1, "MENU_NEW"}, {3, toCp932(QString::fromUtf8("メニュー_COPY"))}})}}},
        {"empty tables are still written",
         R"({"menus": {"M": {"items": [{"text": "A", "command": 1}], "accelerators": [], "bindings": []}}})",
         {{"MENU", "M", writeMenu({command("A", 1)})},
          {"ACCELERATORS", "M", writeAccelerators({})},
          {"RCDATA", "M", writeMenuBindings({})}}},
        {"a name in code page 932, at its limit of 31 bytes",
         R"({"menus": {"メニュー": {"items": [{"text": "A", "command": 1}]},
                       "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234": {"items": [{"text": "B", "command": 2}]}}})",
         {{"MENU", "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234", writeMenu({command("B", 2)})},
          {"MENU", menuName, writeMenu({command("A", 1)})}}},
        {"submenus sixteen deep, as deep as the program reads",
         R"({"menus": {"M": {"items": )" + nestedItems(16) + "}}}",
         {{"MENU", "M", writeMenu(nestedMenu(16))}}},
        {"pictures copied as they are, from the folder",
         R"({"bitmaps": {"B": "pics/red.png"}, "cursors": {"C": "blue.png"}, "icons": {"I": "pics/../pics/red.png"}})",
         {{"BITMAP", "B", fileBytes("pics/red.png")},
          {"CURSOR", "C", fileBytes("blue.png")},
          {"ICON", "I", fileBytes("pics/red.png")}}},
        {"menus first, then bitmaps, cursors and icons, whatever the order written",
         R"({"icons": {"X": "blue.png"}, "cursors": {"X": "blue.png"}, "bitmaps": {"X": "blue.png"},
             "menus": {"X": {"items": [{"text": "A", "command": 1}]}}})",
         {{"MENU", "X", writeMenu({command("A", 1)})},
          {"BITMAP", "X", fileBytes("blue.png")},
          {"CURSOR", "X", fileBytes("blue.png")},
          {"ICON", "X", fileBytes("blue.png")}}},
        {"the longest names a record can give a bitmap, a cursor and an icon",
         R"({"bitmaps": {"ABCDEFGHIJKLMNOP": "blue.png"}, "cursors": {"ABCDEFGHIJKLMNOP": "blue.png"},
             "icons": {"ABCDEFGHIJKLMNO": "blue.png"}})",
         {{"BITMAP", "ABCDEFGHIJKLMNOP", fileBytes("blue.png")},
          {"CURSOR", "ABCDEFGHIJKLMNOP", fileBytes("blue.png")},
          {"ICON", "ABCDEFGHIJKLMNO", fileBytes("blue.png")}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const FormRecord form =
            convertFormSource(withResources(QByteArray::fromStdString(row.resources)), folder.path());
        ASSERT_TRUE(form.ok()) << form.error;
        EXPECT_EQ(form.bytes, (Bytes{'Q', 'Z', 1, 0, 1, 0, 2, 0}));
        ASSERT_EQ(form.resources.size(), row.expected.size());
        for (std::size_t i = 0; i < row.expected.size(); ++i) {
            SCOPED_TRACE("resource " + std::to_string(i + 1));
            EXPECT_EQ(form.resources[i].type, row.expected[i].type);
            EXPECT_EQ(form.resources[i].name, row.expected[i].name);
            EXPECT_EQ(form.resources[i].bytes, row.expected[i].bytes);
        }
    }
}

TEST_F(ResourceFolder, NamesEachPictureFileReadOnce)
{
    const FormRecord form = convertFormSource(
        withResources(R"({"bitmaps": {"A": "pics/red.png", "B": "blue.png"}, "icons": {"I": "pics/red.png"}})"),
        folder.path());
    ASSERT_TRUE(form.ok()) << form.error;
    Names files;
    for (const QString& file : form.files)
        files.push_back(file.toStdString());
    EXPECT_EQ(files, (Names{path("pics/red.png").toStdString(), path("blue.png").toStdString()}));
}

TEST_F(ResourceFolder, ReadingASourceFileTakesPicturesFromItsFolder)
{
    QFile source(path("pics/form.json"));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write(withResources(R"({"bitmaps": {"B": "red.png"}})"));
    source.close();
    const FormRecord form = readFormSource(source.fileName());
    ASSERT_TRUE(form.ok()) << form.error;
    ASSERT_EQ(form.resources.size(), 1u);
    EXPECT_EQ(form.resources[0].bytes, fileBytes("pics/red.png"));
}

TEST_F(ResourceFolder, NamesTheKeyAtFault)
{
    const std::string menu = R"({"menus": {"M": )";
    const std::string oneItem = R"("items": [{"text": "A", "command": 1}])";
    struct Row {
        const char* label;
        std::string resources;
        std::vector<std::string> fragments;
    };
    const Row rows[] = {
        {"resources not an object", "[]", {"resources"}},
        {"unknown kind", R"({"menu": {}})", {"resources", "\"menu\""}},
        {"menus not an object", R"({"menus": []})", {"resources.menus"}},
        {"menu not an object", menu + "[]}}", {"resources.menus.M"}},
        {"unknown key of a menu",
         menu + "{" + oneItem + R"(, "accelerator": []}}})",
         {"resources.menus.M", "accelerator"}},
        {"menu without items", menu + "{}}}", {"resources.menus.M.items"}},
        {"menu with no item", menu + R"({"items": []}}})", {"resources.menus.M.items"}},
        {"item neither separator nor object", menu + R"({"items": ["="]}}})", {"resources.menus.M.items[0]"}},
        {"separator on the bar", menu + R"({"items": ["-"]}}})", {"resources.menus.M.items[0]", "separator"}},
        {"item without text", menu + R"({"items": [{"command": 1}]}}})", {"resources.menus.M.items[0].text"}},
        {"text not in code page 932",
         menu + R"({"items": [{"text": "AĀ", "command": 1}]}}})",
         {"resources.menus.M.items[0].text", "932"}},
        {"item with neither items nor command",
         menu + R"({"items": [{"text": "A"}]}}})",
         {"resources.menus.M.items[0]", "command"}},
        {"item with both",
         menu + R"({"items": [{"text": "A", "command": 1, "items": [{"text": "B", "command": 2}]}]}}})",
         {"resources.menus.M.items[0]"}},
        {"empty submenu", menu + R"({"items": [{"text": "A", "items": []}]}}})", {"resources.menus.M.items[0].items"}},
        {"command out of range, in a submenu",
         menu +
             R"({"items": [{"text": "A", "items": [{"text": "B", "command": 1}, {"text": "C", "command": 40000}]}]}}})",
         {"resources.menus.M.items[0].items[1].command", "40000"}},
        {"command not a number",
         menu + R"({"items": [{"text": "A", "command": "one"}]}}})",
         {"resources.menus.M.items[0].command"}},
        {"disabled not true or false",
         menu + R"({"items": [{"text": "A", "command": 1, "disabled": 1}]}}})",
         {"resources.menus.M.items[0].disabled"}},
        {"unknown key of an item",
         menu + R"({"items": [{"text": "A", "command": 1, "enabled": true}]}}})",
         {"resources.menus.M.items[0]", "enabled"}},
        {"submenus seventeen deep",
         menu + R"({"items": )" + nestedItems(17) + "}}}",
         {"resources.menus.M.items", "16"}},
        {"accelerators not an array",
         menu + "{" + oneItem + R"(, "accelerators": {}}}})",
         {"resources.menus.M.accelerators"}},
        {"accelerator not a pair",
         menu + "{" + oneItem + R"(, "accelerators": [["Ctrl+N"]]}}})",
         {"resources.menus.M.accelerators[0]"}},
        {"accelerator without keys",
         menu + "{" + oneItem + R"(, "accelerators": [["", 1]]}}})",
         {"resources.menus.M.accelerators[0]"}},
        {"accelerator of no key",
         menu + "{" + oneItem + R"(, "accelerators": [["Ctrl+N", 1], ["Ctrl+Bogus", 2]]}}})",
         {"resources.menus.M.accelerators[1]", "Ctrl+Bogus"}},
        {"accelerator given twice",
         menu + "{" + oneItem + R"(, "accelerators": [["Ctrl+N", 1], ["ctrl+n", 2]]}}})",
         {"resources.menus.M.accelerators[1]", "twice"}},
        {"accelerator command out of range",
         menu + "{" + oneItem + R"(, "accelerators": [["F2", -32769]]}}})",
         {"resources.menus.M.accelerators[0]", "-32769"}},
        {"bindings not an array", menu + "{" + oneItem + R"(, "bindings": 1}}})", {"resources.menus.M.bindings"}},
        {"binding the wrong way round",
         menu + "{" + oneItem + R"(, "bindings": [["OPEN", 1]]}}})",
         {"resources.menus.M.bindings[0]"}},
        {"binding without a handler name",
         menu + "{" + oneItem + R"(, "bindings": [[1, ""]]}}})",
         {"resources.menus.M.bindings[0]"}},
        {"handler name over its limit",
         menu + "{" + oneItem + R"(, "bindings": [[1, "ABCDEFGHIJKLMNOPQRSTUVWXYZ123"]]}}})",
         {"resources.menus.M.bindings[0]", "28"}},
        {"command bound twice",
         menu + "{" + oneItem + R"(, "bindings": [[1, "A"], [2, "B"], [1, "C"]]}}})",
         {"resources.menus.M.bindings[2]", "twice"}},
        {"bindings under the record's own name",
         R"({"menus": {"t": {)" + oneItem + R"(, "bindings": []}}})",
         {"resources.menus.t.bindings"}},
        {"bindings under the version information's name",
         R"({"menus": {"qz$versioninfo": {)" + oneItem + R"(, "bindings": []}}})",
         {"resources.menus.qz$versioninfo.bindings"}},
        {"menu without a name", R"({"menus": {"": {)" + oneItem + "}}}", {"resources.menus"}},
        {"menu name over its limit",
         R"({"menus": {"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345": {)" + oneItem + "}}}",
         {"resources.menus.ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", "31"}},
        {"two menu names that differ in case",
         R"({"menus": {"Main": {)" + oneItem + R"(}, "MAIN": {)" + oneItem + "}}}",
         {"resources.menus.M", "case"}},
        {"bitmap name over its limit",
         R"({"bitmaps": {"ABCDEFGHIJKLMNOPQ": "blue.png"}})",
         {"resources.bitmaps.ABCDEFGHIJKLMNOPQ", "16"}},
        {"cursor name over its limit",
         R"({"cursors": {"ABCDEFGHIJKLMNOPQ": "blue.png"}})",
         {"resources.cursors.ABCDEFGHIJKLMNOPQ", "16"}},
        {"icon name over its limit",
         R"({"icons": {"ABCDEFGHIJKLMNOP": "blue.png"}})",
         {"resources.icons.ABCDEFGHIJKLMNOP", "15"}},
        {"two icon names that differ in case",
         R"({"icons": {"app": "blue.png", "APP": "blue.png"}})",
         {"resources.icons.", "case"}},
        {"bitmaps not an object", R"({"bitmaps": ["blue.png"]})", {"resources.bitmaps"}},
        {"path not a string", R"({"cursors": {"C": 1}})", {"resources.cursors.C"}},
        {"empty path", R"({"icons": {"I": ""}})", {"resources.icons.I"}},
        {"absolute path", R"({"bitmaps": {"B": "/etc/hostname"}})", {"resources.bitmaps.B", "/etc/hostname"}},
        {"missing file", R"({"bitmaps": {"B": "pics/missing.png"}})", {"resources.bitmaps.B", "pics/missing.png"}},
        {"file that is no PNG", R"({"cursors": {"C": "pics/note.png"}})", {"resources.cursors.C", "note.png", "PNG"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const FormRecord form =
            convertFormSource(withResources(QByteArray::fromStdString(row.resources)), folder.path());
        ASSERT_FALSE(form.ok());
        EXPECT_TRUE(form.resources.empty());
        for (const std::string& fragment : row.fragments)
            EXPECT_NE(form.error.find(fragment), std::string::npos) << form.error << "\nlacks: " << fragment;
    }
}

}  // namespace
}  // namespace minaris::forms
