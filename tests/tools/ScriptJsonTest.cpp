// The driver's core writes its JSON and reads its key chords without Qt, and
// every platform's driver must print the lines that the desktop's printed with
// QJsonDocument and read the keys that it read with QKeySequence. The tables
// of ScriptCoreCases.h are Qt's answers, checked here against Qt itself; the
// core is checked against them in ScriptCoreTest.cpp.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include "tests/tools/ScriptCoreCases.h"

namespace minaris::script {
namespace {

QString qtText(const std::string& utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

QJsonValue qtValue(const JsonValue& value)
{
    struct Converter {
        QJsonValue operator()(std::nullptr_t) const { return QJsonValue::Null; }
        QJsonValue operator()(bool b) const { return b; }
        QJsonValue operator()(std::int64_t i) const { return qint64(i); }
        QJsonValue operator()(double d) const { return d; }
        QJsonValue operator()(const std::string& s) const { return qtText(s); }
        QJsonValue operator()(const JsonArray& array) const
        {
            QJsonArray qt;
            for (const JsonValue& element : array)
                qt.append(qtValue(element));
            return qt;
        }
        QJsonValue operator()(const JsonObject& object) const
        {
            QJsonObject qt;
            for (const auto& [key, member] : object.members())
                qt.insert(qtText(key), qtValue(member));
            return qt;
        }
    };
    return std::visit(Converter{}, value.variant());
}

// A value as Qt writes it: an array of it, its brackets taken off.
std::string qtJson(const QJsonValue& value)
{
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2).toStdString();
}

// A key step's operand as the driver read it with Qt: parted at a comma and
// white space, each part one chord of QKeySequence's.
std::optional<std::vector<KeyChord>> qtChords(const QString& operand)
{
    std::vector<KeyChord> chords;
    for (const QString& text : operand.trimmed().split(QRegularExpression(QStringLiteral(",\\s+")))) {
        const QKeySequence chord = QKeySequence::fromString(text, QKeySequence::PortableText);
        if (chord.count() != 1 || chord[0].key() == Qt::Key_unknown)
            return std::nullopt;
        chords.push_back({std::uint32_t(chord[0].key()), std::uint32_t(chord[0].keyboardModifiers().toInt())});
    }
    return chords;
}

TEST(ScriptCoreCases, TheJsonIsWhatQtWrites)
{
    for (const cases::Written& c : cases::writtenValues()) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(qtJson(qtValue(c.value)), c.json);
    }
}

TEST(ScriptCoreCases, TheChordsAreWhatQtReads)
{
    for (const cases::Read& c : cases::readChords()) {
        SCOPED_TRACE(c.operand);
        const std::optional<std::vector<KeyChord>> expected = qtChords(QString::fromUtf8(c.operand));
        ASSERT_EQ(c.chords.has_value(), expected.has_value());
        if (expected) {
            EXPECT_EQ(*c.chords, *expected);
        }
    }
}

TEST(ScriptJson, AnObjectKeepsTheLastValueOfAKeyGivenTwice)
{
    const char* keys[] = {"b", "a", "B", "a", "Ａ", "😀", "b"};
    JsonObject core;
    QJsonObject qt;
    int value = 0;
    for (const char* key : keys) {
        core.insert(key, value);
        qt.insert(QString::fromUtf8(key), value);
        ++value;
    }
    EXPECT_EQ(toJson(core), qtJson(qt));
}

}  // namespace
}  // namespace minaris::script
