#include "tools/script/JsonStream.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

#include "runtime/qt/text/Cp932.h"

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

QByteArray compactJson(const QJsonValue& value)
{
    // Qt writes only documents: an array of the value, its brackets taken off.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

namespace {

// The string's characters without its quotes.
void writeJsonCharacters(std::FILE* output, std::string_view cp932)
{
    for (std::size_t start = 0; start < cp932.size();) {
        const std::size_t end = stretchEnd(cp932, start);
        // Code page 932 decodes to the basic plane only, so no surrogate pair
        // is cut in two, and the escapes of a string are those of its pieces.
        const QByteArray quoted = compactJson(fromCp932(cp932.substr(start, end - start)));
        std::fwrite(quoted.constData() + 1, 1, std::size_t(quoted.size() - 2), output);
        start = end;
    }
}

// Bytes that JSON writes as themselves: printable ASCII but the quote and
// the backslash.
bool writtenAsThemselves(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; });
}

}  // namespace

void writeJsonString(std::FILE* output, std::string_view cp932)
{
    std::fputc('"', output);
    writeJsonCharacters(output, cp932);
    std::fputc('"', output);
}

void writeJsonText(std::FILE* output, const SharedText& text)
{
    if (!text.madeOnDemand()) {
        writeJsonString(output, text.text());
        return;
    }
    // Made a stretch at a time, and written as it is made: such a text is
    // the game's operations, digits that JSON writes as they are.
    std::fputc('"', output);
    for (std::size_t start = 0; start < text.size(); start += stretchBytes) {
        const Text stretch = text.part(start, stretchBytes);
        if (!writtenAsThemselves(stretch)) {
            // Everything before was ASCII, so the rest starts a character.
            writeJsonCharacters(output, std::string_view(text.text()).substr(start));
            break;
        }
        std::fwrite(stretch.data(), 1, stretch.size(), output);
    }
    std::fputc('"', output);
}

}  // namespace minaris::script
