#pragma once
// The bits of CREATE's two flag words, named once for the runtime that reads
// them and the code that writes descriptions. The first word's bits are shared
// by most kinds; the second word means something different for each kind.
#include <cstdint>

namespace minaris {

// The first word of a form.
namespace formFlag {
constexpr std::uint16_t borderStyle = 0x0003;  // any style but 0: the frame keeps its size
constexpr std::uint16_t titled = 0x0004;
constexpr std::uint16_t verticalScrollBar = 0x0010;
constexpr std::uint16_t horizontalScrollBar = 0x0020;
constexpr std::uint16_t systemMenu = 0x0040;
constexpr std::uint16_t minimizeBox = 0x0080;
constexpr std::uint16_t maximizeBox = 0x0100;
// What a program without a description of its own gets.
constexpr std::uint16_t plainWindow = titled | systemMenu | minimizeBox | maximizeBox;
}  // namespace formFlag

// The first word of a control.
namespace controlFlag {
constexpr std::uint16_t thinBorder = 0x0001;           // labels, item windows, bitmap buttons, picture boxes
constexpr std::uint16_t verticalScrollBar = 0x0010;    // edit, list and combo boxes
constexpr std::uint16_t horizontalScrollBar = 0x0020;  // edit boxes
constexpr std::uint16_t groupStart = 0x0200;
constexpr std::uint16_t tabStop = 0x0400;  // without effect: Tab moves no focus
constexpr std::uint16_t visible = 0x0800;
constexpr std::uint16_t disabled = 0x1000;
constexpr std::uint16_t sunkenEdge = 0x2000;  // edit and list boxes
}  // namespace controlFlag

// The second word, kind by kind.
namespace buttonFlag2 {
constexpr std::uint16_t isDefault = 0x0001;
}  // namespace buttonFlag2

namespace checkFlag2 {
constexpr std::uint16_t threeState = 0x0001;
}  // namespace checkFlag2

namespace labelFlag2 {
constexpr std::uint16_t centred = 0x0001;
constexpr std::uint16_t right = 0x0002;
constexpr std::uint16_t leftUnwrapped = 0x0004;
constexpr std::uint16_t ampersandShown = 0x0008;
}  // namespace labelFlag2

namespace editFlag2 {
constexpr std::uint16_t centred = 0x0001;
constexpr std::uint16_t right = 0x0002;
constexpr std::uint16_t multiLine = 0x0004;
constexpr std::uint16_t upperCase = 0x0008;
constexpr std::uint16_t lowerCase = 0x0010;
constexpr std::uint16_t password = 0x0020;
constexpr std::uint16_t scrollsDown = 0x0040;
constexpr std::uint16_t scrollsSideways = 0x0080;
constexpr std::uint16_t digitsOnly = 0x0100;
}  // namespace editFlag2

namespace listFlag2 {
constexpr std::uint16_t sorted = 0x0001;
constexpr std::uint16_t multipleSelection = 0x0002;
constexpr std::uint16_t extendedSelection = 0x0004;
}  // namespace listFlag2

namespace comboFlag2 {
constexpr std::uint16_t dropDown = 0x0001;
constexpr std::uint16_t dropDownList = 0x0002;
constexpr std::uint16_t scrollsSideways = 0x0004;
constexpr std::uint16_t sorted = 0x0008;
}  // namespace comboFlag2

}  // namespace minaris
