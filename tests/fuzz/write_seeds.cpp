// minaris-fuzz-seeds --main-form MAINFORM.bin --seeds DIR --dictionary FILE
// minaris-fuzz-seeds --menu-seeds DIR --dictionary FILE
//
// Writes the form reader fuzzer's starting corpus into DIR, one record per
// file, and its dictionary; or, with --menu-seeds, those of the menu
// resources' fuzzer (MenuSeeds.h). Every record is made with the RecordWriter from
// the format's own tag table, so a tag added to the table gets its seeds
// without a change here:
//   main-form               the main form's record as the build made it;
//   tag-NAME-on-KIND        a form (and, for each kind of control, a control of
//                           it in the form's children) carrying the one tag with
//                           sensible operands; names are those of the resources
//                           that FuzzResources adds;
//   tag-NAME-first          the tag before any object exists;
//   every-tag-on-KIND       all the tags that one object takes, in one record, for
//                           the fuzzer to splice (the reader says which it takes);
//   edge-*                  limits and faulty records: strings and event names at
//                           and over their limits, nesting at and over the deepest
//                           block, unknown tags, kinds that cannot be created.
// The dictionary holds every tag, event code and object kind as the int16 that
// a record spells, and the header. The writer prints which tags each kind
// took, a quick look at how much of the reader the seeds reach.
#include <QApplication>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "FuzzResources.h"
#include "MenuSeeds.h"
#include "forms/FormReader.h"
#include "forms/RecordFormat.h"
#include "forms/RecordWriter.h"
#include "runtime/Clock.h"
#include "runtime/CreateFlags.h"
#include "runtime/FormObjects.h"
#include "runtime/FormsRuntime.h"
#include "runtime/HandlerDirectory.h"
#include "runtime/MessageSink.h"
#include "runtime/qt/QtPlatform.h"
#include "runtime/qt/drawing/Fonts.h"

namespace {

using minaris::Text;
using minaris::forms::EventEntry;
using minaris::forms::EventList;
using minaris::forms::OperandType;
using minaris::forms::RecordWriter;
using minaris::forms::Tag;
using minaris::forms::TagLayout;

using Bytes = std::vector<std::uint8_t>;

// Object kinds as CREATE spells them.
constexpr std::int16_t formKind = 0;
constexpr std::int16_t buttonKind = 3;
constexpr std::int16_t labelKind = 8;

constexpr std::uint16_t mainFormFlags = minaris::formFlag::plainWindow;
constexpr std::uint16_t visibleControl = minaris::controlFlag::visible;

// "ミナリス" in code page 932, so that captions and faces carry double-byte text.
const Text japanese = "\x83\x7E\x83\x69\x83\x8A\x83\x58";

struct Target {
    std::string label;
    std::int16_t kind;
    std::string name;  // one that the fuzz target has handlers for
};

// The form, then a control of every kind, each inside a form's children.
std::vector<Target> makeTargets()
{
    static const char* const labels[] = {
        "form",    "",        "",      "button",  "option", "check",         "frame", "edit",  "label",  "list",
        "hscroll", "vscroll", "combo", "picture", "item",   "bitmap-button", "timer", "media", "printer"};
    std::vector<Target> targets = {{"form", formKind, "FORM1"}};
    for (minaris::ObjectKind kind : minaris::allObjectKinds) {
        const auto number = std::int16_t(kind);
        if (number != formKind)
            targets.push_back({labels[number], number, "OBJECT" + std::to_string(number)});
    }
    return targets;
}

EventList eventsOf(const std::string& name)
{
    EventList events;
    events.entries = {
        EventEntry{103, name + "_START"}, EventEntry{101, name + "_ON"},         EventEntry{102, name + "_CHANGE"},
        EventEntry{108, name + "_CLICK"}, EventEntry{117, "UNBOUND_QUERYCLOSE"},
    };
    return events;
}

Text lettersUpTo(int limit)
{
    const Text letters = "ABCDEFGHIJ";
    return limit > 0 && std::size_t(limit) < letters.size() ? letters.substr(0, std::size_t(limit)) : letters;
}

// Numbers that the tag's handler does something with; anything else gets 1.
std::int32_t numberFor(Tag tag, int index, const Target& target)
{
    switch (tag) {
    case Tag::Create: {
        const std::int32_t create[] = {target.kind, target.kind == formKind ? mainFormFlags : visibleControl, 0};
        return create[index];
    }
    case Tag::Bounds: {
        const std::int32_t bounds[] = {12, 24, 320, 200};
        return bounds[index];
    }
    case Tag::Cursor: return 32649;  // the pointing hand
    case Tag::TextScreen: return index == 0 ? 40 : 12;
    case Tag::TextColorIndex:
    case Tag::DrawColorIndex: return 12;
    case Tag::BackColorIndex: return 1;
    case Tag::TextAttribute: return 5;
    case Tag::ScaleMode: return 3;
    case Tag::TextColor: return 0x0000FF;
    case Tag::BackColor: return 0x00FFFF;
    case Tag::FontSize: return 14;
    case Tag::FontFaceEx: return index == 0 ? 128 : 12;
    case Tag::ScrollRange: return index == 0 ? 0 : 100;
    case Tag::ScrollSteps: return index == 0 ? 1 : 10;
    case Tag::TimerSetting: return index == 0 ? 1 : 500;
    default: return 1;
    }
}

// Strings that name what exists: the fuzz target's added resources, a face
// that the runtime substitutes.
Text stringFor(Tag tag, int index, int limit)
{
    switch (tag) {
    case Tag::Class: return index == 0 ? Text("FORMCLASS") : Text(minaris::fuzz::pictureName);
    case Tag::Caption: return "Caption " + japanese;
    case Tag::BbTip: return "Tip " + japanese;
    case Tag::Menu: return minaris::fuzz::menuName;
    case Tag::Bitmap:
    case Tag::CursorName: return minaris::fuzz::pictureName;
    case Tag::FontFace:
    case Tag::FontFaceEx: return "MS Gothic";
    default: return lettersUpTo(limit);
    }
}

// Writes the tag and its operands as the format's table lays them out.
void writeTag(RecordWriter& record, const TagLayout& layout, const Target& target)
{
    record.tag(layout.tag);
    int number = 0;
    int string = 0;
    for (int i = 0; i < layout.operandCount; ++i) {
        const auto& operand = layout.operands[std::size_t(i)];
        switch (operand.type) {
        case OperandType::Int16: record.int16(std::int16_t(numberFor(layout.tag, number++, target))); break;
        case OperandType::Flags16: record.uint16(std::uint16_t(numberFor(layout.tag, number++, target))); break;
        case OperandType::Int32: record.int32(numberFor(layout.tag, number++, target)); break;
        case OperandType::String: record.string(stringFor(layout.tag, string++, operand.limit)); break;
        case OperandType::Bytes: record.bytes(Bytes(std::size_t(operand.limit), 0x5A)); break;
        case OperandType::EventList: record.eventList(eventsOf(target.name)); break;
        case OperandType::Block:
            record.create(buttonKind, visibleControl, 0).tag(Tag::Name).string("BUTTON1").end();
            break;
        }
    }
}

// A form is a window of the class that the last CLASS named.
RecordWriter& openForm(RecordWriter& record, const char* name = "FORM1")
{
    return record.tag(Tag::Class)
        .string("FORMCLASS")
        .string(minaris::fuzz::pictureName)
        .create(formKind, mainFormFlags, 0)
        .tag(Tag::Name)
        .string(name);
}

// A new record with its header and a named form.
RecordWriter formRecord()
{
    RecordWriter record;
    openForm(record);
    return record;
}

Bytes tagBytes(const TagLayout& layout, const Target& target)
{
    RecordWriter item(false);
    writeTag(item, layout, target);
    return item.record();
}

// A form whose object of the target's kind carries the items; they go on the
// form itself when the target is the form.
Bytes onTarget(const Target& target, const std::vector<Bytes>& items)
{
    RecordWriter record = formRecord();
    if (target.kind != formKind)
        record.tag(Tag::Children).create(target.kind, visibleControl, 0).tag(Tag::Name).string(target.name);
    for (const Bytes& item : items)
        record.bytes(item);
    if (target.kind != formKind)
        record.end();
    return record.end().record();
}

bool readsSoundly(const Bytes& record)
{
    minaris::Clock clock("12:34:56");
    minaris::RecordedMessages messages;
    minaris::HandlerTable handlers;
    minaris::FormsRuntime runtime(minaris::qtPlatform(), clock, messages, handlers);
    return !minaris::forms::readFormDescription(record, runtime).failure;
}

Bytes nested(int depth)
{
    RecordWriter record = formRecord();
    for (int level = 0; level < depth; ++level)
        record.tag(Tag::Children).create(labelKind, visibleControl, 0);
    for (int level = 0; level < depth; ++level)
        record.end();
    return record.end().record();
}

Bytes withEventName(std::size_t length)
{
    EventList events;
    events.entries = {EventEntry{103, Text(length, 'E')}};
    return formRecord().tag(Tag::Events).eventList(events).end().record();
}

Bytes withName(std::size_t length)
{
    RecordWriter record;
    openForm(record, "");
    return record.tag(Tag::Name).string(Text(length, 'N')).end().record();
}

Bytes withCreateKind(std::int16_t kind)
{
    return formRecord().tag(Tag::Children).create(kind, visibleControl, 0).end().end().record();
}

std::map<std::string, Bytes> makeSeeds(const Bytes& mainForm, std::vector<std::string>& notes)
{
    const auto& layouts = minaris::forms::tagLayouts();
    const std::vector<Target> targets = makeTargets();
    std::map<std::string, Bytes> seeds;
    seeds["main-form"] = mainForm;
    notes.push_back(std::string("main form record read ") + (readsSoundly(mainForm) ? "soundly" : "WITH A FAILURE"));

    for (const TagLayout& layout : layouts) {
        const std::string name(layout.name);
        if (layout.tag == Tag::End)
            continue;  // every seed ends with it
        for (const Target& target : targets)
            seeds["tag-" + name + "-on-" + target.label] = onTarget(target, {tagBytes(layout, target)});
        RecordWriter first;
        writeTag(first, layout, targets[0]);
        seeds["tag-" + name + "-first"] = openForm(first).end().record();
    }

    // For each kind, as many tags as its object takes, in one record: the
    // reader is asked which ones keep the record sound.
    for (const Target& target : targets) {
        std::vector<Bytes> items;
        std::vector<std::string> taken;
        for (const TagLayout& layout : layouts) {
            if (layout.tag == Tag::End || layout.tag == Tag::Create)
                continue;
            items.push_back(tagBytes(layout, target));
            if (readsSoundly(onTarget(target, items)))
                taken.emplace_back(layout.name);
            else
                items.pop_back();
        }
        seeds["every-tag-on-" + target.label] = onTarget(target, items);
        std::string note = target.label + " takes " + std::to_string(taken.size()) + " tags:";
        for (const std::string& tag : taken)
            note += " " + tag;
        notes.push_back(note);
    }

    seeds["edge-empty"] = {};
    seeds["edge-header-only"] = RecordWriter().record();
    seeds["edge-header-and-end"] = RecordWriter().end().record();
    {
        RecordWriter record(false);
        record.bytes({0, 0, 0, 0, 0, 0});
        seeds["edge-no-header"] = openForm(record).end().record();
    }
    seeds["edge-no-end"] = formRecord().record();
    {
        RecordWriter record = formRecord();
        seeds["edge-two-forms"] = openForm(record, "FORM2").end().record();
    }
    seeds["edge-control-without-form"] = RecordWriter().create(buttonKind, visibleControl, 0).end().record();
    seeds["edge-form-without-class"] =
        RecordWriter().create(formKind, mainFormFlags, 0).tag(Tag::Name).string("FORM1").end().record();
    seeds["edge-name-at-limit"] = withName(21);
    seeds["edge-name-over-limit"] = withName(22);
    seeds["edge-event-name-at-limit"] = withEventName(std::size_t(minaris::forms::eventNameLimit));
    seeds["edge-event-name-over-limit"] = withEventName(std::size_t(minaris::forms::eventNameLimit) + 1);
    seeds["edge-nested-32"] = nested(32);  // the form's children are the blocks of depth 1
    seeds["edge-nested-33"] = nested(33);
    seeds["edge-unknown-tag"] = formRecord().rawTag(0x7FFF).end().record();
    seeds["edge-negative-tag"] = formRecord().rawTag(-1).end().record();
    for (std::int16_t kind :
         {std::int16_t(-1), std::int16_t(1), std::int16_t(2), std::int16_t(int(minaris::lastObjectKind) + 1)})
        seeds["edge-create-kind-" + std::to_string(kind)] = withCreateKind(kind);
    seeds["edge-text-screen-largest"] = formRecord().tag(Tag::TextScreen).int16(132).int16(124).end().record();
    seeds["edge-font-size-large"] = formRecord().tag(Tag::FontSize).int16(200).end().record();
    seeds["edge-bounds-extremes"] =
        formRecord().tag(Tag::Bounds).int16(-32768).int16(32767).int16(32767).int16(-32768).end().record();
    seeds["edge-string-unterminated"] = formRecord().tag(Tag::Caption).bytes({'A', 'B', 'C'}).record();
    return seeds;
}

std::string int16Entry(std::int16_t value)
{
    const auto bits = std::uint16_t(value);
    char text[16];
    std::snprintf(text, sizeof text, "\"\\x%02X\\x%02X\"", bits & 0xFF, bits >> 8);
    return text;
}

std::string makeDictionary()
{
    std::string text = "# Tags, event codes and object kinds as a record's int16s, and the header.\n";
    text += "header=\"QZ\\x01\\x00\\x01\\x00\"\n";
    for (const TagLayout& layout : minaris::forms::tagLayouts())
        text += "tag_" + std::string(layout.name) + "=" + int16Entry(std::int16_t(layout.tag)) + "\n";
    for (int code = minaris::forms::firstEventCode; code <= minaris::forms::lastEventCode; ++code)
        text += "event_" + std::to_string(code) + "=" + int16Entry(std::int16_t(code)) + "\n";
    for (int kind = 0; kind <= int(minaris::lastObjectKind); ++kind)
        text += "kind_" + std::to_string(kind) + "=" + int16Entry(std::int16_t(kind)) + "\n";
    return text;
}

bool readFile(const std::filesystem::path& path, Bytes& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool writeFile(const std::filesystem::path& path, const void* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), std::streamsize(size));
    out.close();
    if (!out) {
        std::fprintf(stderr, "minaris-fuzz-seeds: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// The seeds, one file each, into the directory, and the dictionary.
bool writeCorpus(const std::filesystem::path& directory, const std::map<std::string, Bytes>& seeds,
                 const std::filesystem::path& dictionaryPath, const std::string& dictionary)
{
    for (const auto& [name, bytes] : seeds) {
        if (!writeFile(directory / name, bytes.data(), bytes.size()))
            return false;
    }
    if (!writeFile(dictionaryPath, dictionary.data(), dictionary.size()))
        return false;
    std::printf("minaris-fuzz-seeds: %zu seeds in %s\n", seeds.size(), directory.c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    std::map<std::string, std::string> options;
    for (int i = 1; i + 1 < argc; i += 2)
        options[argv[i]] = argv[i + 1];
    const bool menus = argc == 5 && options.count("--menu-seeds") && options.count("--dictionary");
    const bool form =
        argc == 7 && options.count("--main-form") && options.count("--seeds") && options.count("--dictionary");
    if (!menus && !form) {
        std::fprintf(stderr,
                     "usage: minaris-fuzz-seeds --main-form MAINFORM.bin --seeds DIR --dictionary FILE\n"
                     "       minaris-fuzz-seeds --menu-seeds DIR --dictionary FILE\n");
        return 2;
    }

    const std::filesystem::path directory = options[menus ? "--menu-seeds" : "--seeds"];
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        std::fprintf(stderr, "minaris-fuzz-seeds: cannot make %s: %s\n", directory.c_str(), error.message().c_str());
        return 1;
    }
    if (menus)
        return writeCorpus(directory, minaris::fuzz::makeMenuSeeds(), options["--dictionary"],
                           minaris::fuzz::makeMenuDictionary())
            ? 0
            : 1;

    Bytes mainForm;
    if (!readFile(options["--main-form"], mainForm) || mainForm.empty()) {
        std::fprintf(stderr, "minaris-fuzz-seeds: cannot read %s\n", options["--main-form"].c_str());
        return 1;
    }
    // The reader builds real windows, headless here as in the fuzz target.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    minaris::installFontSubstitutions();
    minaris::fuzz::addFuzzResources();

    std::vector<std::string> notes;
    if (!writeCorpus(directory, makeSeeds(mainForm, notes), options["--dictionary"], makeDictionary()))
        return 1;
    for (const std::string& note : notes)
        std::printf("  %s\n", note.c_str());
    return 0;
}
