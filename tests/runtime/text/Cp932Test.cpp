#include "runtime/qt/text/Cp932.h"

#include <gtest/gtest.h>

#include <QChar>
#include <QString>
#include <string>
#include <vector>

#include "runtime/text/Cp932.h"

namespace minaris {
namespace {

TEST(Cp932, JapaneseTextRoundTrips)
{
    struct Row {
        QString text;
        Text bytes;
    };
    const std::vector<Row> rows = {
        {QString(), ""},
        {QStringLiteral("MAIN 10"), "MAIN 10"},
        {QStringLiteral("ミナリス"), "\x83\x7E\x83\x69\x83\x8A\x83\x58"},
        {QStringLiteral("正解です"), "\x90\xB3\x89\xF0\x82\xC5\x82\xB7"},
        {QStringLiteral("ＭＳ Ｐゴシック"), "\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E"},
        {QStringLiteral("\u3000"), "\x81\x40"},
        {QStringLiteral("ｱｲｳﾐﾅﾘｽ"), "\xB1\xB2\xB3\xD0\xC5\xD8\xBD"},
        {QStringLiteral("A正B"),
         "A\x90\xB3"
         "B"},
        {QStringLiteral("\\~"), "\\~"},
        {QString(QChar(0)) + QStringLiteral("ス"), Text("\0\x83\x58", 3)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(toCp932(row.text), row.bytes);
        EXPECT_EQ(fromCp932(row.bytes), row.text);
        // The core's UTF-8 side goes through the same conversion.
        EXPECT_EQ(cp932FromUtf8(row.text.toStdString()), row.bytes);
        EXPECT_EQ(utf8FromCp932(row.bytes), row.text.toStdString());
    }
}

TEST(Cp932, BytesThatDoNotDecodeBecomeReplacementCharacters)
{
    struct Row {
        const char* name;
        Text bytes;
        QString expected;
    };
    const QString bad(QChar(0xFFFD));
    const std::vector<Row> rows = {
        {"unused single byte", "\x80", bad},
        {"unused byte between letters",
         "A\xFF"
         "B",
         "A" + bad + "B"},
        {"lone lead byte at the end", "\x83\x7E\x81", QStringLiteral("ミ") + bad},
        {"lead byte before a blank", "\x81 x", bad + " x"},
        {"lead byte before a digit",
         "\x83"
         "12",
         bad + "12"},
        {"two bad bytes", "\xA0\xFD", bad + bad},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(fromCp932(row.bytes), row.expected);
        EXPECT_EQ(utf8FromCp932(row.bytes), row.expected.toStdString());
    }
}

TEST(Cp932, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    struct Row {
        const char* name;
        QString text;
        Text expected;
    };
    const std::vector<Row> rows = {
        {"hangul", QStringLiteral("A한B"), "A?B"},
        {"euro sign", QStringLiteral("€1"), "?1"},
        {"character outside the BMP", QStringLiteral("ス😀ス"), "\x83\x58?\x83\x58"},
        {"lone surrogate", QString(QChar(0xD800)) + "A", "?A"},
        {"several in a row", QStringLiteral("한한"), "??"},
        // Long runs, and characters outside the BMP wherever they fall in a
        // long text, as the encoder takes it a piece at a time.
        {"thousands of replacement characters", QString(12000, QChar(0xFFFD)), Text(12000, '?')},
        {"thousands of faces after 63 letters", QString(63, QChar('a')) + QStringLiteral("😀").repeated(3000),
         Text(63, 'a') + Text(3000, '?')},
        {"thousands of faces after 64 letters", QString(64, QChar('a')) + QStringLiteral("😀").repeated(3000),
         Text(64, 'a') + Text(3000, '?')},
        {"faces between katakana", QStringLiteral("ス😀").repeated(5000),
         [] {
             Text bytes;
             for (int i = 0; i < 5000; ++i)
                 bytes += "\x83\x58?";
             return bytes;
         }()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(toCp932(row.text), row.expected);
        EXPECT_EQ(cp932FromUtf8(row.text.toStdString()), row.expected);
    }
}

TEST(Cp932, LongTextsConvertWhole)
{
    const Text digits(16'000'000, '7');
    const QString wide = fromCp932(digits);
    ASSERT_EQ(wide.size(), 16'000'000);
    EXPECT_EQ(wide.count(QChar('7')), 16'000'000);
    EXPECT_EQ(toCp932(wide), digits);

    Text japanese;
    QString expected;
    for (int i = 0; i < 100'000; ++i) {
        japanese += "\x83\x7E\x83\x69"
                    "1";
        expected += QStringLiteral("ミナ1");
    }
    japanese += "\x80";
    expected += QChar(0xFFFD);
    EXPECT_EQ(fromCp932(japanese), expected);
    EXPECT_EQ(toCp932(expected.chopped(1)), japanese.substr(0, japanese.size() - 1));
}

}  // namespace
}  // namespace minaris
