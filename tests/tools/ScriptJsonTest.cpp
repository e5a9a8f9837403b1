// The driver's core writes its JSON without Qt, and every platform's driver
// must print the lines that the desktop's printed with QJsonDocument: each
// value of a table of awkward ones written by both, byte for byte.
#include "tools/script/Json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace minaris::script {
namespace {

// A value as Qt writes it: an array of it, its brackets taken off.
std::string qtJson(const QJsonValue& value)
{
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2).toStdString();
}

QString qtText(const std::string& utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

TEST(ScriptJson, TextsAreWrittenAsQtWritesThem)
{
    std::string controls;
    for (char c = 1; c < 0x20; ++c)
        controls += c;
    const struct {
        const char* label;
        std::string utf8;
    } cases[] = {
        {"empty", ""},
        {"control characters", controls},
        {"a zero byte", std::string("a\0b", 3)},
        {"quotes, backslash and slash", "\"\\/'"},
        {"U+007F and the C1 controls", "\x7f\xc2\x80\xc2\x9f\xc2\xa0"},
        {"Japanese", "正解です　（１）"},
        {"beyond the basic plane (a surrogate pair in UTF-16)", "a\xf0\x9f\x98\x80z\xf4\x8f\xbf\xbf"},
        {"non-characters and a byte order mark inside", "x\xef\xbb\xbf\xef\xbf\xbe\xef\xbf\xbf"},
        {"a surrogate written as UTF-8", "a\xed\xa0\x80z\xed\xbf\xbf"},
        {"stray and broken bytes", "a\xff\xfe\x80z\xc0\x80\xe0\x80\x80\xe3\x81z\xf0\x9f\x98"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80\xf8\x88\x80\x80\x80"},
        {"a lead byte at the end", "abc\xe3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(toJson(c.utf8), qtJson(qtText(c.utf8)));
    }
}

TEST(ScriptJson, NumbersAreWrittenAsQtWritesThem)
{
    const double exact = 9007199254740992.0;  // 2^53
    const double doubles[] = {
        0.0, -0.0, 0.5, -0.5, 96.0, 95.99999, 1.0 / 3, 100.25, 12345678.9, 1e15, 1e16, 1e17, 1e20, 1e21, 1e100,
        exact, exact + 2, -exact, -exact - 2, 123456789012345678.0, 0.001, 1e-4, 0.0001234, 1e-5, 2.5e-7,
        std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
        std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(), 9.2233720368547758e18,
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(),
    };
    for (const double d : doubles) {
        SCOPED_TRACE(d);
        EXPECT_EQ(toJson(d), qtJson(d));
    }
    const std::int64_t integers[] = {0, 1, -1, 2147483647, -2147483648LL, 9007199254740993LL,
                                     std::numeric_limits<std::int64_t>::max(),
                                     std::numeric_limits<std::int64_t>::min()};
    for (const std::int64_t i : integers) {
        SCOPED_TRACE(i);
        EXPECT_EQ(toJson(i), qtJson(qint64(i)));
    }
    EXPECT_EQ(toJson(1234), qtJson(1234));
}

TEST(ScriptJson, ObjectsKeepTheirKeysInQtsOrder)
{
    // Inserted in this order, a key twice: Qt orders the keys by their UTF-16
    // code units (so a character beyond the basic plane comes before U+FF21)
    // and keeps a key's last value.
    const char* keys[] = {"b", "a", "B", "Ａ", "😀", "", "aa", "a", "正解", "_", "A\xc3\xa9", "Ae"};
    JsonObject core;
    QJsonObject qt;
    int value = 0;
    for (const char* key : keys) {
        core.insert(key, value);
        qt.insert(QString::fromUtf8(key), value);
        ++value;
    }
    EXPECT_EQ(toJson(core), qtJson(qt));

    // Nested values of every kind, as the driver's lines have them.
    const JsonObject nested{{"menu", JsonArray{"元に戻す(&R)", "-", JsonObject{{"text", "コピー(&Y)"}, {"items", JsonArray{}}}}},
                            {"text", nullptr},
                            {"enabled", false},
                            {"screen", JsonObject{{"platform", "offscreen"}, {"devicePixelRatio", 1.0}, {"dpi", 0.5}}}};
    const QJsonObject qtNested{
        {"menu", QJsonArray{QString::fromUtf8("元に戻す(&R)"), "-",
                            QJsonObject{{"text", QString::fromUtf8("コピー(&Y)")}, {"items", QJsonArray{}}}}},
        {"text", QJsonValue::Null},
        {"enabled", false},
        {"screen", QJsonObject{{"platform", "offscreen"}, {"devicePixelRatio", 1.0}, {"dpi", 0.5}}}};
    EXPECT_EQ(toJson(nested), qtJson(qtNested));
}

}  // namespace
}  // namespace minaris::script
