#include "runtime/web/PageChord.h"

#include <cctype>

namespace minaris {

namespace {

std::string upper(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

}  // namespace

std::string pageChord(std::string_view portable)
{
    // The page's keys are single chords: a sequence of several ("Ctrl+K,
    // Ctrl+C") is none of them, rather than its first chord alone.
    if (portable.find(", ") != std::string_view::npos)
        return {};
    int bits = 0;
    std::string key;
    std::string_view rest = portable;
    while (!rest.empty()) {
        std::size_t plus = rest.find('+');
        // "Ctrl++" names the plus key.
        if (plus == 0)
            plus = rest.size() > 1 && rest[1] == '+' ? 1 : std::string_view::npos;
        const std::string part = upper(rest.substr(0, plus));
        if (plus == std::string_view::npos) {
            key = part;
            break;
        }
        if (part == "CTRL")
            bits |= 1;
        else if (part == "SHIFT")
            bits |= 2;
        else if (part == "ALT")
            bits |= 4;
        else if (part == "META")
            bits |= 8;
        else
            return {};
        rest.remove_prefix(plus + 1);
    }
    if (key.empty())
        return {};
    if (key == "ESCAPE")
        key = "ESC";
    else if (key == "DELETE")
        key = "DEL";
    else if (key == "INSERT")
        key = "INS";
    else if (key == "PAGEUP")
        key = "PGUP";
    else if (key == "PAGEDOWN")
        key = "PGDOWN";
    return std::to_string(bits) + ":" + key;
}

}  // namespace minaris
