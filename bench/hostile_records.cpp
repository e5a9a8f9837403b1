#include "bench/hostile_records.h"

#include <algorithm>
#include <span>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWidget>

#include "forms/FormMenu.h"
#include "forms/MenuResource.h"
#include "forms/RecordWriter.h"
#include "runtime/Clock.h"
#include "runtime/FormsRuntime.h"
#include "runtime/HandlerDirectory.h"
#include "runtime/MessageSink.h"
#include "runtime/qt/QtPlatform.h"
#include "runtime/qt/Widgets.h"
#include "runtime/CreateFlags.h"
#include "runtime/FormObjects.h"
#include "runtime/Resources.h"

namespace minaris::bench {

namespace {

using forms::RecordWriter;
using forms::Tag;
using Bytes = std::vector<std::uint8_t>;

constexpr std::int16_t largest = 32767;
// The kinds as a record spells them.
constexpr std::int16_t kindNumber(ObjectKind kind) { return static_cast<std::int16_t>(kind); }
constexpr std::int16_t button = kindNumber(ObjectKind::Button);
constexpr std::int16_t option = kindNumber(ObjectKind::Option);
constexpr std::int16_t check = kindNumber(ObjectKind::Check);
constexpr std::int16_t list = kindNumber(ObjectKind::List);
constexpr std::int16_t combo = kindNumber(ObjectKind::Combo);
constexpr std::int16_t pictureBox = kindNumber(ObjectKind::Picture);
constexpr std::int16_t timer = kindNumber(ObjectKind::Timer);
constexpr std::int16_t edit = kindNumber(ObjectKind::Edit);
constexpr std::uint16_t multiLine = editFlag2::multiLine;
constexpr std::uint16_t dropDownList = comboFlag2::dropDownList;
// The main form has 22 controls of its own; a record may have 10,000.
constexpr int mostAdded = 10000 - 22;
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

RecordWriter& hugeBounds(RecordWriter& w) { return w.tag(Tag::Bounds).int16(0).int16(0).int16(largest).int16(largest); }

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

RecordWriter controls(int count, std::int16_t kind, std::uint16_t flags2 = 0)
{
    RecordWriter w(false);
    for (int i = 0; i < count; ++i)
        w.create(kind, visible, flags2);
    return w;
}

// count controls, the kinds taken in turn.
RecordWriter mixedControls(int count, std::initializer_list<std::int16_t> kinds)
{
    RecordWriter w(false);
    for (int i = 0; i < count; ++i)
        w.create(*(kinds.begin() + i % int(kinds.size())), visible, 0);
    return w;
}

// Timers of one millisecond, each tick bound to Ｆ１'s handler.
RecordWriter ticking(int count)
{
    RecordWriter w(false);
    for (int i = 0; i < count; ++i) {
        w.create(timer, 0, 0).tag(Tag::TimerSetting).int16(1).int32(1);
        w.tag(Tag::Events).eventList({1, {{115, "BUTTON1_ON"}}, 2});
    }
    return w;
}

// An event list for the form: half its entries bind a handler, the other
// half raise the start event, each as it is read.
RecordWriter startEvents(int count)
{
    forms::EventList events{1, {}, 2};
    events.entries.assign(std::size_t(count / 2), {101, "BUTTON1_ON"});
    events.entries.insert(events.entries.end(), std::size_t(count / 2), {103, "ANOTHER_START"});
    RecordWriter w(false);
    w.tag(Tag::Events).eventList(events);
    return w;
}

// Buttons with captions of 11,776 bytes of one value, which no font draws.
RecordWriter captionedButtons(int count, char byte)
{
    RecordWriter w(false);
    for (int i = 0; i < count; ++i) {
        w.create(button, visible, 0).tag(Tag::Caption).string(Text(11776, byte));
        w.tag(Tag::Bounds).int16(10).int16(std::int16_t(10 + 20 * i)).int16(200).int16(20);
    }
    return w;
}

// count further forms of one class, each with its labels.
RecordWriter forms(int count, int labelsEach)
{
    RecordWriter w(false);
    w.tag(Tag::Class).string("MORE").string("");
    for (int i = 0; i < count; ++i) {
        w.create(0, formFlag::plainWindow, 0);
        if (labelsEach > 0) {
            w.tag(Tag::Children);
            for (int j = 0; j < labelsEach; ++j)
                w.create(8, visible, 0);
            w.end();
        }
    }
    return w;
}

// count controls of a kind, each with a caption of bytes of one value.
RecordWriter captioned(int count, std::int16_t kind, std::uint16_t flags2, std::size_t bytes, char byte)
{
    RecordWriter w(false);
    for (int i = 0; i < count; ++i)
        w.create(kind, visible, flags2).tag(Tag::Caption).string(Text(bytes, byte));
    return w;
}

// A form's caption.
RecordWriter caption(const Text& text)
{
    RecordWriter w(false);
    w.tag(Tag::Caption).string(text);
    return w;
}

// count labels, each in a face of its own that no system has.
RecordWriter distinctFaces(int count)
{
    RecordWriter w(false);
    for (int i = 0; i < count; ++i) {
        w.create(8, visible, 0).tag(Tag::FontFace).string("Face " + std::to_string(i));
        w.tag(Tag::Caption).string("A");
    }
    return w;
}

// A chain of controls of each kind in turn, each the only child of the one
// before, as deep as a record may nest: the top one a child of the form, at
// the first depth, the last at the deepest.
constexpr int deepest = 32;

RecordWriter nestedKinds(std::initializer_list<std::int16_t> kinds, bool huge = false)
{
    RecordWriter w(false);
    for (const std::int16_t kind : kinds) {
        w.create(kind, visible, 0);
        if (huge)
            hugeBounds(w);
        for (int depth = 2; depth <= deepest; ++depth) {
            w.tag(Tag::Children).create(kind, visible, 0);
            if (huge)
                hugeBounds(w);
        }
        for (int depth = 2; depth <= deepest; ++depth)
            w.end();
    }
    return w;
}

// One control of every kind at each depth, the frame last, whose children
// the next depth's are. Dressed, each is as large as bounds go, in type of
// 120 points where it has a font, with a caption as long as is shown where it
// has one, and the picture boxes keep their pictures in twips.
RecordWriter everyKindAtEveryDepth(bool dressed)
{
    RecordWriter w(false);
    for (int depth = 1; depth <= deepest; ++depth) {
        if (depth > 1)
            w.tag(Tag::Children);
        for (const std::int16_t kind : {3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 6}) {
            w.create(kind, visible, 0);
            if (!dressed)
                continue;
            hugeBounds(w);
            if (kind <= kindNumber(ObjectKind::List) || kind == combo || kind == pictureBox)
                w.tag(Tag::FontSize).int16(120);
            if (kind <= kindNumber(ObjectKind::Label))
                w.tag(Tag::Caption).string(Text(8192, 'W'));
            if (kind == pictureBox)
                w.tag(Tag::KeepBitmap).int16(1).tag(Tag::ScaleMode).int16(1);
        }
    }
    for (int depth = 2; depth <= deepest; ++depth)
        w.end();
    return w;
}

// One control of a kind, as large as bounds go.
RecordWriter oneHuge(std::int16_t kind, std::uint16_t flags2 = 0)
{
    RecordWriter w(false);
    hugeBounds(w.create(kind, visible, flags2));
    return w;
}

RecordWriter bounds(std::int16_t width, std::int16_t height)
{
    RecordWriter w(false);
    w.tag(Tag::Bounds).int16(0).int16(0).int16(width).int16(height);
    return w;
}

}  // namespace

std::vector<HostileRecord> hostileRecords(const std::vector<std::uint8_t>& fuzzerFind)
{
    RecordWriter none(false), mode0(false), minimised(false), maximised(false), mode1(false), mode1Minimised(false),
        mode2(false), mode1Only(false), mode6(false);
    hugeBounds(mode0);
    hugeBounds(minimised.tag(Tag::Minimized).int16(1));
    hugeBounds(maximised.tag(Tag::Maximized).int16(1));
    hugeBounds(mode1.tag(Tag::ScaleMode).int16(1));
    hugeBounds(mode1Minimised.tag(Tag::ScaleMode).int16(1).tag(Tag::Minimized).int16(1));
    hugeBounds(mode2.tag(Tag::ScaleMode).int16(2));
    mode1Only.tag(Tag::ScaleMode).int16(1);
    mode6.tag(Tag::ScaleMode).int16(6).tag(Tag::Bounds).int16(0).int16(0).int16(1).int16(largest);
    const std::string most = std::to_string(mostAdded);
    return {
        {"32767 x 32767, scale mode 0", [=] { return mainFormWith(mode0, none); }},
        {"32767 x 32767, scale mode 0, minimised", [=] { return mainFormWith(minimised, none); }},
        {"32767 x 32767, scale mode 0, maximised", [=] { return mainFormWith(maximised, none); }},
        {"32767 x 32767, scale mode 1", [=] { return mainFormWith(mode1, none); }},
        {"32767 x 32767, scale mode 1, minimised", [=] { return mainFormWith(mode1Minimised, none); }},
        {"32767 x 32767, scale mode 2", [=] { return mainFormWith(mode2, none); }},
        {"the fuzzer's find, 43 bytes", [fuzzerFind] { return fuzzerFind; }},
        {"100 picture boxes of font size 120, never drawn on",
         [=] { return mainFormWith(none, pictureBoxes(100, Tag::FontSize, 120)); }},
        {"600 picture boxes of scale mode 1, never drawn on",
         [=] { return mainFormWith(mode1Only, pictureBoxes(600, Tag::ScaleMode, 1)); }},
        {"8000 labels", [=] { return mainFormWith(none, controls(8000, 8)); }},
        {"8000 timers", [=] { return mainFormWith(none, controls(8000, timer)); }},
        {"1000 timers of 1 ms on F1's handler", [=] { return mainFormWith(none, ticking(1000)); }},
        {"150 timers of 1 ms on F1's handler", [=] { return mainFormWith(none, ticking(150)); }},
        {"80000 form events, 40000 raising the start", [=] { return mainFormWith(startEvents(80000), none); }},
        {most + " options in one group", [=] { return mainFormWith(none, controls(mostAdded, option)); }},
        {most + " lists", [=] { return mainFormWith(none, controls(mostAdded, list)); }},
        {most + " combos", [=] { return mainFormWith(none, controls(mostAdded, combo)); }},
        {most + " options, checks, lists, combos",
         [=] {
             return mainFormWith(none, mixedControls(mostAdded, {option, check, list, combo}));
         }},
        {"20000 options, checks, lists, combos, refused",
         [=] {
             return mainFormWith(none, mixedControls(20000, {option, check, list, combo}));
         }},
        {"3000 of every kind, refused",
         [=] {
             return mainFormWith(none,
                                 mixedControls(3000 * 16, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
         }},
        {"20 buttons, 11776 bytes that do not decode",
         [=] { return mainFormWith(none, captionedButtons(20, '\xFF')); }},
        {"20 buttons, 11776 bytes of 0xA0", [=] { return mainFormWith(none, captionedButtons(20, '\xA0')); }},
        {"a list of 32767 x 32767", [=] { return mainFormWith(none, oneHuge(list)); }},
        {"a simple combo of 32767 x 32767", [=] { return mainFormWith(none, oneHuge(combo)); }},
        {"3000 further forms", [=] { return mainFormWith(none, forms(3000, 0)); }},
        {"10000 further forms, refused", [=] { return mainFormWith(none, forms(10000, 0)); }},
        {"1660 further forms of 5 labels", [=] { return mainFormWith(none, forms(1660, 5)); }},
        {"a button of a 50 MB caption", [=] { return mainFormWith(none, captioned(1, button, 0, 50'000'000, 'A')); }},
        {"a frame of a 50 MB caption that does not decode",
         [=] { return mainFormWith(none, captioned(1, kindNumber(ObjectKind::Frame), 0, 50'000'000, '\xFF')); }},
        {"an edit area of 50 MB", [=] { return mainFormWith(none, captioned(1, edit, multiLine, 50'000'000, 'A')); }},
        {"two edit lines of 50 MB", [=] { return mainFormWith(none, captioned(2, edit, 0, 50'000'000, 'A')); }},
        {"a title of 50 MB", [=] { return mainFormWith(caption(Text(50'000'000, 'A')), none); }},
        {most + " edit areas of 1 KB",
         [=] { return mainFormWith(none, captioned(mostAdded, edit, multiLine, 1024, 'A')); }},
        {most + " edit lines of 1 KB", [=] { return mainFormWith(none, captioned(mostAdded, edit, 0, 1024, 'A')); }},
        {most + " drop-down lists", [=] { return mainFormWith(none, controls(mostAdded, combo, dropDownList)); }},
        {most + " drop-down combos, editable and sorted",
         [=] { return mainFormWith(none, controls(mostAdded, combo, comboFlag2::dropDown | comboFlag2::sorted)); }},
        {most + " labels of distinct faces", [=] { return mainFormWith(none, distinctFaces(mostAdded)); }},
        {"every kind nested as deep as records go",
         [=] {
             return mainFormWith(none, nestedKinds({3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
         }},
        {"every kind nested as deep as records go, as large as bounds go",
         [=] {
             return mainFormWith(none, nestedKinds({3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, true));
         }},
        {"every kind at every depth that records nest",
         [=] { return mainFormWith(none, everyKindAtEveryDepth(false)); }},
        {"every kind at every depth, huge, in large type, long captions",
         [=] { return mainFormWith(none, everyKindAtEveryDepth(true)); }},
        {"no client area: 0 x 0", [=] { return mainFormWith(bounds(0, 0), none); }},
        {"no client area: -50 x -50", [=] { return mainFormWith(bounds(-50, -50), none); }},
        {"no client area: scale mode 6, 1 x 32767", [=] { return mainFormWith(mode6, none); }},
    };
}

std::vector<std::uint8_t> scrollingAreaRecord()
{
    RecordWriter none(false), area(false);
    area.create(edit, visible, std::uint16_t(multiLine | editFlag2::scrollsDown)).tag(Tag::Name).string("AREA");
    area.tag(Tag::Bounds).int16(10).int16(10).int16(200).int16(100);
    return mainFormWith(none, area);
}

double menuKeySeconds(int items, int presses)
{
    MenuItem menu{"Menu", 0, false, false, {}};
    for (int command = 1; command <= items; ++command)
        menu.items.push_back({"Item " + std::to_string(command), command, false, false, {}});
    const Bytes menuBytes = forms::writeMenu({menu});
    const Bytes keyBytes = forms::writeAccelerators({{"Ctrl+K", items}});
    const Bytes bindingBytes = forms::writeMenuBindings({{items, "CHOSEN"}});
    const Resource table[] = {{"MENU", "MANY", 1041, menuBytes.data(), menuBytes.size()},
                              {"ACCELERATORS", "MANY", 1041, keyBytes.data(), keyBytes.size()},
                              {"RCDATA", "MANY", 1041, bindingBytes.data(), bindingBytes.size()}};
    const AddedResources added(table);
    Clock clock("12:34:56");
    RecordedMessages messages;
    HandlerTable handlers;
    handlers.add(exportNameOf("CHOSEN"), [] { });
    FormsRuntime runtime(qtPlatform(), clock, messages, handlers);
    Form& form = runtime.createForm(formFlag::plainWindow);
    if (!forms::attachMenu(form, "MANY"))
        return -1;
    QWidget* window = widgetOf(form);
    window->show();
    QCoreApplication::processEvents();
    // Each press chooses the command, or the figure measures nothing; the
    // queue is emptied as the program's wait would empty it.
    int chosen = 0;
    QElapsedTimer timer;
    timer.start();
    for (int press = 0; press < presses; ++press) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_K, Qt::ControlModifier);
        QCoreApplication::sendEvent(window, &down);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_K, Qt::ControlModifier);
        QCoreApplication::sendEvent(window, &up);
        while (runtime.queue().pop())
            ++chosen;
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    window->hide();
    return chosen == presses ? seconds : -1;
}

}  // namespace minaris::bench
