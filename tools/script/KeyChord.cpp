#include "tools/script/KeyChord.h"

#include <string>

#include "tools/script/ScriptText.h"

namespace minaris::script {

namespace {

struct KeyName {
    const char32_t* name;  // in lower case
    std::uint32_t key;
};

// The names of the keyboard's keys in Qt's portable text, as Qt reads them
// (in any case), with the numbers it gives them; the first of a name counts.
// Qt knows the keys of media players and browsers by name as well, which no
// script of the game presses: those are left out.
constexpr KeyName keyNames[] = {
    {U"space", keys::Space},
    {U"esc", keys::Escape},
    {U"tab", keys::Tab},
    {U"backtab", keys::Backtab},
    {U"backspace", keys::Backspace},
    {U"return", keys::Return},
    {U"enter", keys::Enter},
    {U"ins", keys::Insert},
    {U"del", keys::Delete},
    {U"pause", keys::Pause},
    {U"print", keys::Print},
    {U"sysreq", keys::SysReq},
    {U"home", keys::Home},
    {U"end", keys::End},
    {U"left", keys::Left},
    {U"up", keys::Up},
    {U"right", keys::Right},
    {U"down", keys::Down},
    {U"pgup", keys::PageUp},
    {U"pgdown", keys::PageDown},
    {U"capslock", keys::CapsLock},
    {U"numlock", keys::NumLock},
    {U"scrolllock", keys::ScrollLock},
    {U"menu", keys::Menu},
    {U"help", keys::Help},
    {U"clear", keys::Clear},
    {U"print screen", keys::Print},
    {U"page up", keys::PageUp},
    {U"page down", keys::PageDown},
    {U"caps lock", keys::CapsLock},
    {U"num lock", keys::NumLock},
    {U"number lock", keys::NumLock},
    {U"scroll lock", keys::ScrollLock},
    {U"insert", keys::Insert},
    {U"delete", keys::Delete},
    {U"escape", keys::Escape},
    {U"system request", keys::SysReq},
    {U"shift", keys::Shift},
    {U"control", keys::Control},
    {U"alt", keys::Alt},
    {U"meta", keys::Meta},
    {U"kanji", 0x01001121},
    {U"muhenkan", 0x01001122},
    {U"henkan", 0x01001123},
    {U"romaji", 0x01001124},
    {U"hiragana", 0x01001125},
    {U"katakana", 0x01001126},
    {U"hiragana katakana", 0x01001127},
    {U"zenkaku", 0x01001128},
    {U"hankaku", 0x01001129},
    {U"zenkaku hankaku", 0x0100112a},
    {U"eisu toggle", 0x01001130},
};

struct ModifierName {
    const char32_t* name;
    std::uint32_t modifier;
};

constexpr ModifierName modifierNames[] = {
    {U"ctrl+", modifiers::Control}, {U"shift+", modifiers::Shift}, {U"alt+", modifiers::Alt},
    {U"meta+", modifiers::Meta},    {U"num+", modifiers::Keypad},
};

std::string utf8(std::u32string_view points)
{
    std::string out;
    for (char32_t c : points) {
        if (c < 0x80) {
            out += char(c);
        } else {
            // Only the digits after an F are read from here: anything else
            // just must not read as digits.
            out += '\x01';
        }
    }
    return out;
}

// One chord's text, as QKeySequence reads it: the modifiers each with its
// "+", then one character, F and a number of 1 to 35, or a key's name.
std::optional<KeyChord> decodeChord(const std::u32string& text)
{
    const std::u32string accel = lowerCase(text);
    const std::u32string_view view(accel);
    std::uint32_t mods = 0;
    std::size_t lastI = 0;
    for (std::size_t i = accel.find(U'+', 1); i != std::u32string::npos; i = accel.find(U'+', i + 1)) {
        const std::u32string_view sub = view.substr(lastI, i - lastI + 1);
        if (sub.size() == 1) {
            // A "+" of its own is the key, and only at the end.
            if (accel.rfind(U'+') != accel.size() - 1)
                return std::nullopt;
        } else {
            bool known = false;
            for (const ModifierName& m : modifierNames) {
                if (sub == m.name) {
                    mods |= m.modifier;
                    known = true;
                    break;
                }
            }
            if (!known)
                return std::nullopt;
        }
        lastI = i + 1;
    }
    // The key after the last "+" but one that ends the text ("Ctrl++").
    std::u32string_view key = view;
    if (accel.size() >= 2) {
        const std::size_t p = accel.rfind(U'+', accel.size() - 2);
        if (p != std::u32string::npos && p > 0)
            key = view.substr(p + 1);
    }
    if (key.empty())
        return std::nullopt;
    if (key.size() == 1)
        return KeyChord{upperCase(key[0]), mods};
    if (key[0] == U'f') {
        if (const std::optional<int> number = readInt(utf8(key.substr(1))); number && *number >= 1 && *number <= 35)
            return KeyChord{keys::F1 + std::uint32_t(*number - 1), mods};
    }
    for (const KeyName& name : keyNames) {
        if (key == name.name)
            return KeyChord{name.key, mods};
    }
    return std::nullopt;
}

}  // namespace

std::optional<KeyChord> parseKeyChord(std::string_view text)
{
    // QKeySequence takes up to four chords parted by commas (a comma after a
    // "+" or at the end is a key); a chord is one of them alone.
    const std::u32string sequence = codePoints(text);
    if (sequence.empty())
        return std::nullopt;
    std::size_t p = sequence.find(U',');
    std::size_t diff = 0;
    if (p != std::u32string::npos) {
        if (p == sequence.size() - 1) {
            p = std::u32string::npos;
        } else {
            if (sequence[p + 1] == U',')
                ++p;
            if (p + 1 < sequence.size() && sequence[p + 1] == U' ') {
                diff = 1;
                ++p;
            }
        }
    }
    if (p != std::u32string::npos && p + 1 < sequence.size())
        return std::nullopt;  // a second chord follows
    const std::u32string chord = p == std::u32string::npos ? sequence : sequence.substr(0, p - diff);
    if (chord.empty())
        return std::nullopt;
    return decodeChord(chord);
}

std::optional<std::vector<KeyChord>> parseKeyChords(std::string_view text)
{
    // The chords are parted by a comma and white space, each read on its own:
    // a sequence of Qt's holds four at most, and a key step presses as many
    // as it is given.
    const std::string_view all = trimmed(text);
    std::vector<KeyChord> chords;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = start;
        std::size_t next = std::string_view::npos;
        for (std::size_t at = all.find(',', start); at != std::string_view::npos; at = all.find(',', at + 1)) {
            // White space after the comma, as \s in Qt's expressions.
            std::size_t after = at + 1;
            while (after < all.size()) {
                const std::size_t length = (static_cast<unsigned char>(all[after]) < 0x80) ? 1
                                           : (static_cast<unsigned char>(all[after]) >= 0xE0)  ? 3
                                                                                              : 2;
                const std::u32string c = codePoints(all.substr(after, length));
                if (c.size() != 1 || !isSpace(c[0]))
                    break;
                after += length;
            }
            if (after > at + 1) {
                end = at;
                next = after;
                break;
            }
        }
        if (next == std::string_view::npos)
            end = all.size();
        const std::optional<KeyChord> chord = parseKeyChord(all.substr(start, end - start));
        if (!chord || chord->key == 0x01ffffff)
            return std::nullopt;
        chords.push_back(*chord);
        if (next == std::string_view::npos)
            return chords;
        start = next;
    }
}

}  // namespace minaris::script
