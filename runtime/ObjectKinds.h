#pragma once
// What a form description names: the kinds of objects, the kinds of events,
// and the handlers that a description binds to an object's events.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "runtime/text/Text.h"

namespace minaris {

enum class ObjectKind : std::int16_t {
    Form = 0,
    Button = 3,
    Option = 4,
    Check = 5,
    Frame = 6,
    Edit = 7,
    Label = 8,
    List = 9,
    HScroll = 10,
    VScroll = 11,
    Combo = 12,
    Picture = 13,
    Item = 14,
    BitmapButton = 15,
    Timer = 16,
    Media = 17,
    Printer = 18,
};

// Every kind a description can create, in the order of their numbers.
inline constexpr std::array allObjectKinds{
    ObjectKind::Form,  ObjectKind::Button,  ObjectKind::Option, ObjectKind::Check,        ObjectKind::Frame,
    ObjectKind::Edit,  ObjectKind::Label,   ObjectKind::List,   ObjectKind::HScroll,      ObjectKind::VScroll,
    ObjectKind::Combo, ObjectKind::Picture, ObjectKind::Item,   ObjectKind::BitmapButton, ObjectKind::Timer,
    ObjectKind::Media, ObjectKind::Printer,
};
static_assert(std::is_sorted(allObjectKinds.begin(), allObjectKinds.end()), "the last kind is the highest");
inline constexpr ObjectKind lastObjectKind = allObjectKinds.back();

// Whether a description's kind number names a kind that can be created.
constexpr bool isObjectKind(std::int32_t number)
{
    for (ObjectKind kind : allObjectKinds) {
        if (int(kind) == number)
            return true;
    }
    return false;
}

// Event kinds: a description's event code minus 100.
enum class EventKind : int {
    InitMenu = 0,
    On = 1,
    Change = 2,
    Start = 3,
    End = 4,
    SetFocus = 5,
    KillFocus = 6,
    Resize = 7,
    Click = 8,
    DblClick = 9,
    MouseDown = 10,
    MouseUp = 11,
    MouseMove = 12,
    Updated = 13,
    Done = 14,
    Timer = 15,
    AbortDoc = 16,
    QueryClose = 17,
};
constexpr int eventKindCount = 18;

// The suffix that makes a handler's usual name: the object's name, then this.
std::string_view eventSuffix(EventKind kind);

using HandlerEntry = void (*)();

struct BoundHandler {
    EventKind kind;
    HandlerEntry entry;
    Text exportName;  // with its FE$ prefix
};
using EventTable = std::vector<BoundHandler>;

}  // namespace minaris
