#include "tools/script/JsonStream.h"

#include <algorithm>
#include <string>

#include "runtime/text/Cp932.h"
#include "tools/script/Json.h"

namespace minaris::script {

namespace {

// How much of a text is converted at a time.
constexpr std::size_t stretchBytes = 64 * 1024;

// Where a stretch may end: right after a byte below 0x40, which is neither a
// lead nor a trail byte of code page 932 and so always a character of its own.
// Converting the stretches one by one then gives what converting the whole
// text gives. Without such a byte the stretch runs on to the end.
std::size_t stretchEnd(std::string_view text, std::size_t start)
{
    for (std::size_t end = std::min(text.size(), start + stretchBytes); end < text.size(); ++end) {
        if (static_cast<unsigned char>(text[end - 1]) < 0x40)
            return end;
    }
    return text.size();
}

}  // namespace

void writeJsonString(std::string_view cp932, const std::function<void(std::string_view)>& write)
{
    write("\"");
    std::string piece;
    for (std::size_t start = 0; start < cp932.size();) {
        const std::size_t end = stretchEnd(cp932, start);
        // Code page 932 decodes to whole characters of the basic plane, so the
        // escapes of a string are those of its pieces.
        piece.clear();
        appendJsonStringContent(piece, utf8FromCp932(cp932.substr(start, end - start)));
        write(piece);
        start = end;
    }
    write("\"");
}

namespace {

// Bytes that JSON writes as themselves: printable ASCII but the quote and
// the backslash.
bool writtenAsThemselves(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; });
}

}  // namespace

void writeJsonText(const SharedText& text, const std::function<void(std::string_view)>& write)
{
    if (!text.madeOnDemand()) {
        writeJsonString(text.text(), write);
        return;
    }
    // Made a stretch at a time, and handed on as it is made: such a text is
    // the game's operations, digits that JSON writes as they are.
    write("\"");
    for (std::size_t start = 0; start < text.size(); start += stretchBytes) {
        const Text stretch = text.part(start, stretchBytes);
        if (!writtenAsThemselves(stretch)) {
            // Everything before was ASCII, so the rest starts a character:
            // written as a string of its own, without its quotes.
            std::string rest;
            writeJsonString(std::string_view(text.text()).substr(start), [&rest](std::string_view piece) {
                rest += piece;
            });
            write(std::string_view(rest).substr(1, rest.size() - 2));
            break;
        }
        write(stretch);
    }
    write("\"");
}

}  // namespace minaris::script
