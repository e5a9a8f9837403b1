#include "tools/FormSource.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <algorithm>
#include <cmath>
#include <limits>

#include "forms/RecordFormat.h"
#include "forms/RecordWriter.h"
#include "runtime/Cp932.h"

namespace minaris::forms {

namespace {

// JSON integers must lie in [min, max]. Hex strings give a bit pattern up to
// hexMax, which the writer's cast to the operand's width keeps, so "0xFFFF" is
// -1 for an int16.
struct NumberRange {
    std::int64_t min;
    std::int64_t max;
    std::int64_t hexMax;
};

constexpr NumberRange int16Range{std::numeric_limits<std::int16_t>::min(),
                                 std::numeric_limits<std::int16_t>::max(), 0xFFFF};
constexpr NumberRange flags16Range{0, 0xFFFF, 0xFFFF};
constexpr NumberRange int32Range{std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max(), 0xFFFFFFFF};
constexpr NumberRange languageRange{0, 0xFFFF, 0xFFFF};

std::string rangeText(NumberRange range)
{
    return std::to_string(range.min) + ".." + std::to_string(range.max);
}

std::string hexNumber(const QString& text, NumberRange range, std::int64_t& out)
{
    if (!text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) || text.size() < 3)
        return "\"" + text.toStdString() + "\" is neither an integer nor a hex string like \"0x01C4\"";
    const QString digits = text.mid(2);
    const bool hex = std::ranges::all_of(digits, [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
    });
    bool valid = false;
    const qulonglong bits = hex ? digits.toULongLong(&valid, 16) : 0;
    if (!valid)
        return "\"" + text.toStdString() + "\" is not a hex number";
    if (bits > static_cast<qulonglong>(range.hexMax))
        return "\"" + text.toStdString() + "\" does not fit the operand";
    out = static_cast<std::int64_t>(bits);
    return {};
}

// An empty result means the number was read; otherwise it says what is wrong.
std::string readNumber(const QJsonValue& value, NumberRange range, std::int64_t& out)
{
    if (value.isString())
        return hexNumber(value.toString(), range, out);
    if (!value.isDouble())
        return "expected a number";
    const double number = value.toDouble();
    if (std::floor(number) != number)
        return "expected an integer, got " + std::to_string(number);
    if (number < static_cast<double>(range.min) || number > static_cast<double>(range.max))
        return std::to_string(static_cast<long long>(number)) + " is out of range " + rangeText(range);
    out = static_cast<std::int64_t>(number);
    return {};
}

// toCp932 puts '?' for what code page 932 cannot hold; as '?' is never a trail
// byte, a change in the count of '?' shows a lost character.
std::string readCp932(const QJsonValue& value, int limit, Text& out)
{
    if (!value.isString())
        return "expected a string";
    const QString text = value.toString();
    Text bytes = toCp932(text);
    if (std::ranges::count(bytes, '?') != text.count(QLatin1Char('?')))
        return "\"" + text.toStdString() + "\" cannot be written in code page 932";
    if (bytes.find('\0') != Text::npos)
        return "a string cannot hold a zero character";
    if (limit > 0 && bytes.size() > static_cast<std::size_t>(limit))
        return "\"" + text.toStdString() + "\" is " + std::to_string(bytes.size()) +
               " bytes, over its limit of " + std::to_string(limit);
    out = std::move(bytes);
    return {};
}

bool isEventCode(std::int64_t value)
{
    return value >= firstEventCode && value <= lastEventCode;
}

// How many elements of the item's array an operand takes.
qsizetype elementCount(const OperandLayout& shape)
{
    return shape.type == OperandType::EventList ? 3 : 1;
}

// Where in the source an operand is: the item's path, for nested blocks, and a
// label for messages.
struct Site {
    const QJsonArray& item;
    qsizetype index;  // the operand's first element within the item
    std::string path;
    std::string label;

    QJsonValue at(qsizetype offset = 0) const { return item.at(index + offset); }
};

class Converter {
public:
    // The items, then the block's END.
    bool block(const QJsonArray& items, const std::string& path)
    {
        if (!itemList(items, path))
            return false;
        writer_.end();
        return true;
    }

    const std::vector<std::uint8_t>& record() const { return writer_.record(); }
    const std::string& error() const { return error_; }

private:
    bool fail(const std::string& where, const std::string& message)
    {
        error_ = where + ": " + message;
        return false;
    }

    bool check(const std::string& where, const std::string& problem)
    {
        return problem.empty() || fail(where, problem);
    }

    static std::string elementPath(const std::string& path, qsizetype index)
    {
        return path + "[" + std::to_string(index) + "]";
    }

    bool itemList(const QJsonArray& items, const std::string& path)
    {
        for (qsizetype i = 0; i < items.size(); ++i) {
            const std::string here = elementPath(path, i);
            if (!items.at(i).isArray())
                return fail(here, "an item must be an array");
            const QJsonArray element = items.at(i).toArray();
            if (element.isEmpty())
                return fail(here, "empty item");
            const bool ok = element.at(0).isArray() ? itemList(element, here) : item(element, here);
            if (!ok)
                return false;
        }
        return true;
    }

    bool item(const QJsonArray& element, const std::string& path)
    {
        if (!element.at(0).isString())
            return fail(path, "an item starts with its tag name");
        const std::string name = element.at(0).toString().toStdString();
        const TagLayout* layout = findTag(std::string_view(name));
        if (!layout)
            return fail(path, "unknown tag name \"" + name + "\"");
        const std::string where = path + " (" + name + ")";
        if (layout->tag == Tag::End)
            return fail(where, "END is written at the end of each block by itself");

        qsizetype expected = 0;
        for (int i = 0; i < layout->operandCount; ++i)
            expected += elementCount(layout->operands[i]);
        if (element.size() - 1 != expected)
            return fail(where, "expected " + std::to_string(expected) + " operand elements, got " +
                                   std::to_string(element.size() - 1));

        writer_.tag(layout->tag);
        qsizetype index = 1;
        for (int i = 0; i < layout->operandCount; ++i) {
            const OperandLayout& shape = layout->operands[i];
            const Site site{element, index, path,
                            where + ", operand " + std::to_string(i + 1)};
            if (!operand(shape, site))
                return false;
            index += elementCount(shape);
        }
        return true;
    }

    bool operand(const OperandLayout& shape, const Site& site)
    {
        switch (shape.type) {
        case OperandType::Int16: return int16Operand(site);
        case OperandType::Flags16: return flags16Operand(site);
        case OperandType::Int32: return int32Operand(site);
        case OperandType::String: return stringOperand(site, shape.limit);
        case OperandType::Bytes: return bytesOperand(site, shape.limit);
        case OperandType::EventList: return eventsOperand(site);
        case OperandType::Block: return blockOperand(site);
        }
        return fail(site.label, "operand type unknown to the converter");
    }

    bool int16Operand(const Site& site)
    {
        std::int64_t value = 0;
        if (!check(site.label, readNumber(site.at(), int16Range, value)))
            return false;
        writer_.int16(static_cast<std::int16_t>(value));
        return true;
    }

    bool flags16Operand(const Site& site)
    {
        std::int64_t value = 0;
        if (!check(site.label, readNumber(site.at(), flags16Range, value)))
            return false;
        writer_.uint16(static_cast<std::uint16_t>(value));
        return true;
    }

    bool int32Operand(const Site& site)
    {
        std::int64_t value = 0;
        if (!check(site.label, readNumber(site.at(), int32Range, value)))
            return false;
        writer_.int32(static_cast<std::int32_t>(value));
        return true;
    }

    bool stringOperand(const Site& site, int limit)
    {
        Text text;
        if (!check(site.label, readCp932(site.at(), limit, text)))
            return false;
        writer_.string(text);
        return true;
    }

    // Written in the source as int16 words, as many as fill the byte count.
    bool bytesOperand(const Site& site, int byteCount)
    {
        const qsizetype wordCount = byteCount / 2;
        const QJsonArray words = site.at().toArray();
        if (!site.at().isArray() || words.size() != wordCount)
            return fail(site.label, "expected an array of " + std::to_string(wordCount) + " int16 numbers");
        RecordWriter raw(false);
        for (qsizetype i = 0; i < wordCount; ++i) {
            std::int64_t value = 0;
            if (!check(site.label + ", word " + std::to_string(i + 1),
                       readNumber(words.at(i), int16Range, value)))
                return false;
            raw.int16(static_cast<std::int16_t>(value));
        }
        writer_.bytes(raw.record());
        return true;
    }

    bool eventEntry(const QJsonValue& value, const std::string& label, EventEntry& entry)
    {
        const QJsonArray pair = value.toArray();
        if (!value.isArray() || pair.size() != 2)
            return fail(label, "expected a [code, name] pair");
        std::int64_t code = 0;
        if (!check(label, readNumber(pair.at(0), int16Range, code)))
            return false;
        if (!isEventCode(code))
            return fail(label, "event code " + std::to_string(code) + " is outside " +
                                   std::to_string(firstEventCode) + ".." + std::to_string(lastEventCode));
        entry.code = static_cast<std::int16_t>(code);
        return check(label, readCp932(pair.at(1), eventNameLimit, entry.name));
    }

    // A reader takes every word in the code range as one more entry, so an end
    // word inside it would swallow whatever follows the list.
    bool eventsOperand(const Site& site)
    {
        EventList events;
        std::int64_t lead = 0;
        std::int64_t end = 0;
        if (!check(site.label + ", lead word", readNumber(site.at(0), int16Range, lead)))
            return false;
        if (!site.at(1).isArray())
            return fail(site.label, "expected an array of [code, name] pairs after the lead word");
        const QJsonArray entries = site.at(1).toArray();
        for (qsizetype i = 0; i < entries.size(); ++i) {
            EventEntry entry{};
            if (!eventEntry(entries.at(i), site.label + ", event " + std::to_string(i + 1), entry))
                return false;
            events.entries.push_back(std::move(entry));
        }
        if (!check(site.label + ", end word", readNumber(site.at(2), int16Range, end)))
            return false;
        if (isEventCode(end))
            return fail(site.label + ", end word", std::to_string(end) + " would be read as an event code");
        events.lead = static_cast<std::int16_t>(lead);
        events.end = static_cast<std::int16_t>(end);
        writer_.eventList(events);
        return true;
    }

    bool blockOperand(const Site& site)
    {
        if (!site.at().isArray())
            return fail(site.label, "expected an array of items");
        return block(site.at().toArray(), elementPath(site.path, site.index));
    }

    RecordWriter writer_;
    std::string error_;
};

std::string checkRecordName(const QJsonValue& value, std::string& out)
{
    if (!value.isString() || value.toString().isEmpty())
        return "\"record\" must be the record's name";
    const QString name = value.toString();
    const bool plain = std::ranges::all_of(name, [](QChar c) {
        return c.unicode() > 0x20 && c.unicode() < 0x7F && c != QLatin1Char('"') && c != QLatin1Char('\\');
    });
    if (!plain)
        return "\"record\": a resource name is printable ASCII without quotes or backslashes";
    out = name.toStdString();
    return {};
}

std::string checkKeys(const QJsonObject& root)
{
    for (const QString& key : root.keys()) {
        if (key != QLatin1String("record") && key != QLatin1String("language") && key != QLatin1String("items"))
            return "unknown key \"" + key.toStdString() + "\"";
    }
    return {};
}

}  // namespace

FormRecord convertFormSource(const QByteArray& json)
{
    FormRecord result;
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        result.error = "not valid JSON at offset " + std::to_string(parseError.offset) + ": " +
                       parseError.errorString().toStdString();
        return result;
    }
    if (!document.isObject()) {
        result.error = "a form source is a JSON object";
        return result;
    }
    const QJsonObject root = document.object();
    std::int64_t language = 0;
    result.error = checkKeys(root);
    if (result.error.empty())
        result.error = checkRecordName(root.value(QLatin1String("record")), result.name);
    if (result.error.empty()) {
        const std::string problem = readNumber(root.value(QLatin1String("language")), languageRange, language);
        result.error = problem.empty() ? problem : "\"language\": " + problem;
    }
    if (result.error.empty() && !root.value(QLatin1String("items")).isArray())
        result.error = "\"items\" must be an array of items";
    if (!result.error.empty())
        return result;

    result.language = static_cast<int>(language);
    Converter converter;
    if (!converter.block(root.value(QLatin1String("items")).toArray(), "items")) {
        result.error = converter.error();
        return result;
    }
    result.bytes = converter.record();
    return result;
}

FormRecord readFormSource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        FormRecord result;
        result.error = path.toStdString() + ": " + file.errorString().toStdString();
        return result;
    }
    FormRecord result = convertFormSource(file.readAll());
    if (!result.ok())
        result.error = path.toStdString() + ": " + result.error;
    return result;
}

}  // namespace minaris::forms
