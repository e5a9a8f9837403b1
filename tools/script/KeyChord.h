#pragma once
// A key chord of a script's key step, read from Qt's portable key sequence
// text ("F1", "Return", "Shift+F10", "Ctrl+Z") as Qt reads it, into a plain
// pair of key and modifiers that every platform maps to its own keys. The
// numbers are Qt's (Qt::Key and Qt::KeyboardModifier), a numbering that
// covers every key a keyboard has: a character's key is its upper-case code
// point, the other keys lie from 0x01000000 on.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace minaris::script {

namespace keys {
constexpr std::uint32_t Escape = 0x01000000, Tab = 0x01000001, Backtab = 0x01000002, Backspace = 0x01000003,
                        Return = 0x01000004, Enter = 0x01000005, Insert = 0x01000006, Delete = 0x01000007,
                        Pause = 0x01000008, Print = 0x01000009, SysReq = 0x0100000a, Clear = 0x0100000b,
                        Home = 0x01000010, End = 0x01000011, Left = 0x01000012, Up = 0x01000013,
                        Right = 0x01000014, Down = 0x01000015, PageUp = 0x01000016, PageDown = 0x01000017,
                        Shift = 0x01000020, Control = 0x01000021, Meta = 0x01000022, Alt = 0x01000023,
                        CapsLock = 0x01000024, NumLock = 0x01000025, ScrollLock = 0x01000026, F1 = 0x01000030,
                        F35 = 0x01000052, Menu = 0x01000055, Help = 0x01000058, Space = 0x20;
}  // namespace keys

namespace modifiers {
constexpr std::uint32_t Shift = 0x02000000, Control = 0x04000000, Alt = 0x08000000, Meta = 0x10000000,
                        Keypad = 0x20000000;
}  // namespace modifiers

struct KeyChord {
    std::uint32_t key = 0;
    std::uint32_t modifiers = 0;
    friend bool operator==(const KeyChord&, const KeyChord&) = default;
};

// The chords of a key step's operand, one after another, each chord's text
// parted from the next by a comma and blanks ("Home, 7"); nothing when one of
// them is not a chord that Qt knows.
std::optional<std::vector<KeyChord>> parseKeyChords(std::string_view text);

// One chord as QKeySequence reads its portable text; nothing when the text is
// no single chord of a key that it knows.
std::optional<KeyChord> parseKeyChord(std::string_view text);

}  // namespace minaris::script
