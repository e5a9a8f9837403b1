// The page's translations against the desktop's, Qt's translator over the
// compiled catalogue: every message of translations/minaris_en.ts asked for
// in every way the runtime asks (marked, composed with counts and arguments,
// held by a control whole, by its pattern of numbers and in lists), in both
// languages, must come out the same.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <string>
#include <vector>

#include "runtime/platform/CodePage932.h"
#include "runtime/qt/text/ShownText.h"
#include "runtime/text/TextContexts.h"
#include "runtime/web/text/WebTranslations.h"

namespace minaris::test {
namespace {

struct Message {
    std::string context;
    std::string source;
    bool numerus = false;
};

std::vector<Message> catalogueMessages()
{
    std::vector<Message> messages;
    QFile file(QStringLiteral(MINARIS_SOURCE_DIR "/translations/minaris_en.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    std::string context;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText().toStdString();
        } else if (xml.name() == QLatin1String("message")) {
            Message message{context, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")};
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source"))
                    message.source = xml.readElementText().toStdString();
                else
                    xml.skipCurrentElement();
            }
            messages.push_back(message);
        } else if (xml.name() != QLatin1String("TS") && xml.name() != QLatin1String("context")) {
            xml.skipCurrentElement();
        }
    }
    return messages;
}

// Each test leaves the language as the others expect it.
class WebTranslationsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        qtTranslations().useLanguage("ja");
        web::webTranslations().useLanguage("ja");
    }

    void useBoth(const char* code)
    {
        ASSERT_TRUE(qtTranslations().useLanguage(code));
        ASSERT_TRUE(web::webTranslations().useLanguage(code));
    }

    template <typename T>
    void expectSame(const T& text, const std::string& what)
    {
        const std::string desktop = qtTranslations().shown(text);
        const std::string page = web::webTranslations().shown(text);
        ++compared_;
        if (desktop != page && ++mismatches_ <= 20)
            ADD_FAILURE() << what << "\n  Qt:   " << desktop << "\n  page: " << page;
    }

    int compared_ = 0;
    int mismatches_ = 0;
};

// The message with its markers put in as a control would hold it.
std::string filled(const std::string& source, const std::vector<std::string>& numbers)
{
    QString text = QString::fromStdString(source);
    text.replace(QLatin1String("%n"), QString::fromStdString(numbers[0]));
    for (int k = 0; k < 3; ++k)
        text.replace(QStringLiteral("%%1").arg(k + 1), QString::fromStdString(numbers[k]));
    return text.toStdString();
}

TEST_F(WebTranslationsTest, EveryMessageAsQtTranslatesIt)
{
    const std::vector<Message> messages = catalogueMessages();
    ASSERT_GT(messages.size(), 50u);
    const std::vector<std::vector<std::string>> numberSets = {
        {"1", "2", "3"}, {"0", "12", "7"}, {" 7", "1 4 2 5 1 3", "2 1 8 9 5 4 3 6 7"}, {"１", "２３", "4"},
        {"2147483648", "5", "6"}, {"1", "2", "3 4"}};
    for (const char* code : {"en", "ja"}) {
        useBoth(code);
        for (std::size_t i = 0; i < messages.size(); ++i) {
            const Message& m = messages[i];
            const std::string where = std::string(code) + " " + m.context + ": " + m.source;
            // Marked.
            expectSame(TranslatableText{m.context.c_str(), m.source.c_str(), m.numerus}, "marked " + where);
            // Composed, with counts and arguments of both kinds.
            for (std::optional<int> count : {std::optional<int>(), std::optional<int>(0), std::optional<int>(1),
                                             std::optional<int>(2), std::optional<int>(16)}) {
                ComposedText composed;
                composed.pattern = TranslatableText{m.context.c_str(), m.source.c_str(), m.numerus};
                composed.count = count;
                composed.arguments.push_back(ComposedText::shownAsIs(platform::cp932BytesFromUtf8("Ｆ３")));
                ComposedText inner;
                inner.pattern = TranslatableText{translationContext, "変換回数 %1", false};
                inner.arguments.push_back(ComposedText::shownAsIs("7"));
                composed.arguments.push_back(inner);
                composed.arguments.push_back(ComposedText::shownAsIs("2 1 8"));
                expectSame(composed, "composed " + where);
            }
            // Held by a control: whole, with its numbers in, in a list.
            const std::string next = messages[(i + 1) % messages.size()].source;
            std::vector<std::string> held = {m.source, " " + m.source, next + "、" + m.source,
                                             m.source + "、ほかの言葉", m.source + "、" + next + "、"};
            for (const auto& numbers : numberSets) {
                held.push_back(filled(m.source, numbers));
                held.push_back(filled(m.source, numbers) + "、" + filled(next, numbers));
            }
            for (const std::string& text : held)
                expectSame(Text(platform::cp932BytesFromUtf8(text)), "held " + std::string(code) + " " + text);
        }
        // Texts that are no message: data, blanks, the long and the empty.
        for (const char* text : {"", "   ", "　", "\r\n", " 6", "142513", "2 1 8 9 5 4 3 6 7 \r", "1 2 3 4 5",
                                 "ほかの言葉", "１  2  3  4  5  6  7  8  9"})
            expectSame(Text(platform::cp932BytesFromUtf8(text)), "other " + std::string(code) + " " + text);
        // Longer than any message, in bytes and in characters; bytes that
        // do not decode.
        Text longText;
        for (int k = 0; k < 2100; ++k)
            longText += "\x82\xa0";
        for (const Text& text : {Text(5000, 'a'), longText, Text("\x81\x7f\x96\xe2")})
            expectSame(text, "bytes " + std::string(code));
    }
    EXPECT_EQ(mismatches_, 0) << "of " << compared_;
}

TEST_F(WebTranslationsTest, LanguagesTakenAsOnTheDesktop)
{
    for (const char* code : {"ja", "en", "fr", "", "EN", "en_US"})
        EXPECT_EQ(web::webTranslations().useLanguage(code), qtTranslations().useLanguage(code)) << code;
    // A language refused leaves the one in use.
    useBoth("en");
    EXPECT_FALSE(web::webTranslations().useLanguage("de"));
    EXPECT_EQ(web::webTranslations().languageInUse(), "en");
}

}  // namespace
}  // namespace minaris::test
