// The driver's dump writes its JSON a piece at a time; every piece must come
// out as Qt writes the whole, wherever the pieces are cut.
#include "tools/script/JsonStream.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "runtime/qt/text/Cp932.h"

namespace minaris::script {
namespace {

std::string streamed(std::string_view text)
{
    std::string written;
    writeJsonString(text, [&written](std::string_view piece) { written += piece; });
    return written;
}

// As Qt writes the whole text: an array of it, its brackets taken off.
std::string whole(std::string_view text)
{
    const QByteArray array = QJsonDocument(QJsonArray{fromCp932(text)}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2).toStdString();
}

struct Case {
    const char* label;
    std::string text;
};

// Texts around the places where stretches end, of every kind of byte.
std::vector<Case> texts()
{
    std::mt19937 random(18);
    std::string randomBytes(300000, '\0');
    for (char& byte : randomBytes)
        byte = char(random() & 0xFF);
    // Two-byte characters only (漢字 in code page 932), with no byte that lets
    // a stretch end, then the same with one blank far in.
    std::string kanji;
    for (int i = 0; i < 100000; ++i)
        kanji += "\x8a\xbf\x8e\x9a";
    std::string kanjiAndBlank = kanji;
    kanjiAndBlank[70001] = ' ';
    std::string digits(1 << 20, '1');
    for (std::size_t i = 0; i < digits.size(); ++i)
        digits[i] = char('1' + i % 5);
    // Bytes that need escapes, and lead bytes without their trail byte, around
    // the places where stretches end.
    std::string escapes(200000, 'a');
    for (std::size_t at : {65534u, 65535u, 65536u, 65537u, 131071u, 131072u, 131073u})
        escapes[at] = "\"\\\r\n\x01\x7f\x81"[at % 7];
    std::string leads(140000, '\x81');
    for (std::size_t at = 0; at < leads.size(); at += 3)
        leads[at] = '0';

    return {
        {"empty", ""},
        {"digits", digits},
        {"random bytes", randomBytes},
        {"two-byte characters only", kanji},
        {"two-byte characters and a blank", kanjiAndBlank},
        {"escapes around the stretches' ends", escapes},
        {"lead bytes without trail bytes", leads},
        {"a lead byte at the end", std::string(70000, '1') + "\x81"},
    };
}

// A text made on demand, as the game's answer is.
class OnDemand final : public TextSource {
public:
    explicit OnDemand(std::string bytes) : bytes_(std::move(bytes)) { }
    std::size_t size() const override { return bytes_.size(); }
    void copy(std::size_t offset, std::size_t count, char* out) const override { bytes_.copy(out, count, offset); }

private:
    std::string bytes_;
};

std::string streamedOnDemand(std::string_view text)
{
    std::string written;
    writeJsonText(SharedText(std::make_shared<const OnDemand>(std::string(text))),
                  [&written](std::string_view piece) { written += piece; });
    return written;
}

TEST(JsonStream, AStringWrittenInStretchesIsTheStringWrittenWhole)
{
    for (const auto& c : texts()) {
        SCOPED_TRACE(c.label);
        const std::string written = streamed(c.text);
        const std::string expected = whole(c.text);
        ASSERT_EQ(written.size(), expected.size());
        EXPECT_TRUE(written == expected);
    }
}

// A text made on demand is written stretch by stretch as it is made, and
// comes out as the same text held whole.
TEST(JsonStream, ATextMadeOnDemandIsWrittenAsTheTextHeldWhole)
{
    for (const auto& c : texts()) {
        SCOPED_TRACE(c.label);
        const std::string written = streamedOnDemand(c.text);
        const std::string expected = whole(c.text);
        ASSERT_EQ(written.size(), expected.size());
        EXPECT_TRUE(written == expected);
    }
}

}  // namespace
}  // namespace minaris::script
