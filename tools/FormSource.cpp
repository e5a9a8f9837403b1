#include "tools/FormSource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QKeySequence>
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "forms/MenuResource.h"
#include "forms/RecordFormat.h"
#include "forms/RecordWriter.h"
#include "runtime/qt/text/Cp932.h"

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

constexpr NumberRange int16Range{std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max(),
                                 0xFFFF};
constexpr NumberRange flags16Range{0, 0xFFFF, 0xFFFF};
constexpr NumberRange int32Range{std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
                                 0xFFFFFFFF};
constexpr NumberRange languageRange{0, 0xFFFF, 0xFFFF};

std::string rangeText(NumberRange range) { return std::to_string(range.min) + ".." + std::to_string(range.max); }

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
        return "\"" + text.toStdString() + "\" is " + std::to_string(bytes.size()) + " bytes, over its limit of " +
            std::to_string(limit);
    out = std::move(bytes);
    return {};
}

bool isEventCode(std::int64_t value) { return value >= firstEventCode && value <= lastEventCode; }

// How many elements of the item's array an operand takes.
qsizetype elementCount(const OperandLayout& shape) { return shape.type == OperandType::EventList ? 3 : 1; }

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

    bool check(const std::string& where, const std::string& problem) { return problem.empty() || fail(where, problem); }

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
            return fail(where,
                        "expected " + std::to_string(expected) + " operand elements, got " +
                            std::to_string(element.size() - 1));

        writer_.tag(layout->tag);
        qsizetype index = 1;
        for (int i = 0; i < layout->operandCount; ++i) {
            const OperandLayout& shape = layout->operands[i];
            const Site site{element, index, path, where + ", operand " + std::to_string(i + 1)};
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
            if (!check(site.label + ", word " + std::to_string(i + 1), readNumber(words.at(i), int16Range, value)))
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
            return fail(label,
                        "event code " + std::to_string(code) + " is outside " + std::to_string(firstEventCode) + ".." +
                            std::to_string(lastEventCode));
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
        if (key != QLatin1String("record") && key != QLatin1String("language") && key != QLatin1String("items") &&
            key != QLatin1String("resources"))
            return "unknown key \"" + key.toStdString() + "\"";
    }
    return {};
}

// The string operand's limit of a tag in the table: how long a name of a
// resource may be for a record to name it.
int nameLimit(std::string_view tag, int operand)
{
    const TagLayout* layout = findTag(tag);
    return layout ? layout->operands[std::size_t(operand)].limit : 0;
}

// Resource names are looked up with ASCII letters folded, so two names that
// differ only so are one resource. Folded on the characters, not on code page
// 932 bytes, whose trail bytes may look like ASCII letters.
QString foldedName(const QString& name)
{
    QString folded = name;
    for (QChar& c : folded) {
        if (c.unicode() >= 'a' && c.unicode() <= 'z')
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return folded;
}

std::string unknownKey(const QJsonObject& object, std::initializer_list<const char*> known)
{
    for (const QString& key : object.keys()) {
        if (std::ranges::none_of(known, [&key](const char* k) { return key == QLatin1String(k); }))
            return key.toStdString();
    }
    return {};
}

// The "resources" object: each menu, bitmap, cursor and icon read into the
// bytes of its resource.
class ResourceConverter {
public:
    ResourceConverter(const QString& folder, const std::string& recordName)
        : folder_(folder.isEmpty() ? QDir::current() : QDir(folder)), recordName_(recordName)
    {
    }

    bool convert(const QJsonValue& value)
    {
        if (!value.isObject())
            return fail("resources", "expected an object of \"menus\", \"bitmaps\", \"cursors\" and \"icons\"");
        const QJsonObject kinds = value.toObject();
        if (const std::string key = unknownKey(kinds, {"menus", "bitmaps", "cursors", "icons"}); !key.empty())
            return fail("resources", "unknown key \"" + key + "\"");
        return menus(kinds.value(QLatin1String("menus"))) &&
            images(kinds.value(QLatin1String("bitmaps")), "bitmaps", "BITMAP", nameLimit("BITMAP", 0)) &&
            images(kinds.value(QLatin1String("cursors")), "cursors", "CURSOR", nameLimit("CURSOR_NAME", 0)) &&
            images(kinds.value(QLatin1String("icons")), "icons", "ICON", nameLimit("CLASS", 1));
    }

    std::vector<ProgramResource>& resources() { return resources_; }
    std::vector<QString>& files() { return files_; }
    const std::string& error() const { return error_; }

private:
    // Submenus deeper than the menu reader takes would make the program refuse
    // the whole menu.
    static constexpr int deepestSubmenu = 16;

    bool fail(const std::string& where, const std::string& message)
    {
        error_ = where + ": " + message;
        return false;
    }

    bool check(const std::string& where, const std::string& problem) { return problem.empty() || fail(where, problem); }

    static std::string index(const std::string& path, qsizetype i) { return path + "[" + std::to_string(i) + "]"; }

    // The kind's object of named entries; absent is none.
    bool entries(const QJsonValue& value, const std::string& path, QJsonObject& out)
    {
        if (value.isUndefined())
            return true;
        if (!value.isObject())
            return fail(path, "expected an object of resources by name");
        out = value.toObject();
        return true;
    }

    bool resourceName(const std::string& kind, const QString& key, const std::string& path, int limit, Text& out)
    {
        if (key.isEmpty())
            return fail(path, "a resource needs a name");
        if (!check(path, readCp932(QJsonValue(key), limit, out)))
            return false;
        const QString folded = foldedName(key);
        if (!seen_.insert({kind, folded}).second)
            return fail(path,
                        "names the same resource as another name of this kind, as names are "
                        "compared without regard to case");
        return true;
    }

    bool menus(const QJsonValue& value)
    {
        QJsonObject named;
        if (!entries(value, "resources.menus", named))
            return false;
        for (auto it = named.begin(); it != named.end(); ++it) {
            const std::string path = "resources.menus." + it.key().toStdString();
            Text name;
            if (!resourceName("menus", it.key(), path, nameLimit("MENU", 0), name) ||
                !menu(it.value(), path, it.key(), name))
                return false;
        }
        return true;
    }

    bool menu(const QJsonValue& value, const std::string& path, const QString& key, const Text& name)
    {
        if (!value.isObject())
            return fail(path, "expected an object with \"items\"");
        const QJsonObject object = value.toObject();
        if (const std::string unknown = unknownKey(object, {"items", "accelerators", "bindings"}); !unknown.empty())
            return fail(path, "unknown key \"" + unknown + "\"");
        std::vector<MenuItem> items;
        if (!level(object.value(QLatin1String("items")), path + ".items", 0, items))
            return false;
        resources_.push_back({"MENU", name, writeMenu(items)});

        const QJsonValue accelerators = object.value(QLatin1String("accelerators"));
        if (!accelerators.isUndefined()) {
            std::vector<Accelerator> table;
            if (!acceleratorTable(accelerators, path + ".accelerators", table))
                return false;
            resources_.push_back({"ACCELERATORS", name, writeAccelerators(table)});
        }
        const QJsonValue bindings = object.value(QLatin1String("bindings"));
        if (!bindings.isUndefined()) {
            // The bindings are raw data, the type that the record and the
            // version information are stored as too.
            const QString folded = foldedName(key);
            if (folded == foldedName(QString::fromStdString(recordName_)) || folded == QLatin1String("QZ$VERSIONINFO"))
                return fail(path + ".bindings",
                            "the bindings of this menu would take the name of the form's "
                            "own raw data; give the menu another name");
            std::vector<MenuBinding> table;
            if (!bindingTable(bindings, path + ".bindings", table))
                return false;
            resources_.push_back({"RCDATA", name, writeMenuBindings(table)});
        }
        return true;
    }

    // One level of a menu: the bar itself at depth 0, then each submenu's items.
    bool level(const QJsonValue& value, const std::string& path, int depth, std::vector<MenuItem>& items)
    {
        if (!value.isArray() || value.toArray().isEmpty())
            return fail(path,
                        depth == 0 ? "expected an array of at least one menu item"
                                   : "a submenu needs an array of at least one item");
        if (depth > deepestSubmenu)
            return fail(path, "submenus are nested deeper than " + std::to_string(deepestSubmenu));
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            MenuItem item;
            if (!menuItem(array.at(i), index(path, i), depth, item))
                return false;
            items.push_back(std::move(item));
        }
        return true;
    }

    bool menuItem(const QJsonValue& value, const std::string& path, int depth, MenuItem& item)
    {
        if (value.isString() && value.toString() == QLatin1String("-")) {
            if (depth == 0)
                return fail(path, "a separator goes inside a submenu, not on the menu bar");
            item.separator = true;
            return true;
        }
        if (!value.isObject())
            return fail(path, "a menu item is \"-\" or an object with \"text\"");
        const QJsonObject object = value.toObject();
        if (const std::string unknown = unknownKey(object, {"text", "items", "command", "disabled"}); !unknown.empty())
            return fail(path, "unknown key \"" + unknown + "\"");
        if (!check(path + ".text", readCp932(object.value(QLatin1String("text")), 0, item.text)))
            return false;
        const QJsonValue disabled = object.value(QLatin1String("disabled"));
        if (!disabled.isUndefined() && !disabled.isBool())
            return fail(path + ".disabled", "expected true or false");
        item.disabled = disabled.toBool(false);

        const bool submenu = object.contains(QLatin1String("items"));
        if (submenu == object.contains(QLatin1String("command")))
            return fail(path, "an item has either \"items\" (a submenu) or \"command\"");
        if (submenu)
            return level(object.value(QLatin1String("items")), path + ".items", depth + 1, item.items);
        std::int64_t command = 0;
        if (!check(path + ".command", readNumber(object.value(QLatin1String("command")), int16Range, command)))
            return false;
        item.command = int(command);
        return true;
    }

    bool pairAt(const QJsonValue& value, const std::string& path, const char* shape, QJsonArray& out)
    {
        out = value.toArray();
        return (value.isArray() && out.size() == 2) || fail(path, std::string("expected a ") + shape + " pair");
    }

    bool acceleratorTable(const QJsonValue& value, const std::string& path, std::vector<Accelerator>& table)
    {
        if (!value.isArray())
            return fail(path, "expected an array of [keys, command] pairs");
        const QJsonArray array = value.toArray();
        std::vector<QKeySequence> sequences;
        for (qsizetype i = 0; i < array.size(); ++i) {
            const std::string here = index(path, i);
            QJsonArray pair;
            Accelerator accelerator{{}, 0};
            std::int64_t command = 0;
            if (!pairAt(array.at(i), here, "[keys, command]", pair) ||
                !check(here, readCp932(pair.at(0), 0, accelerator.keys)) ||
                !check(here, readNumber(pair.at(1), int16Range, command)))
                return false;
            // An empty text would end the table; a sequence the menu bar
            // cannot read would never be pressed.
            const QString keys = pair.at(0).toString();
            const QKeySequence sequence(keys);
            bool readable = !sequence.isEmpty();
            for (int k = 0; k < sequence.count(); ++k)
                readable = readable && sequence[uint(k)].key() != Qt::Key_unknown;
            if (!readable)
                return fail(here, "\"" + keys.toStdString() + "\" is not a key sequence like \"Ctrl+N\"");
            // Two shortcuts of one sequence on a window are ambiguous, and neither fires.
            if (std::ranges::find(sequences, sequence) != sequences.end())
                return fail(here, "\"" + keys.toStdString() + "\" is given twice");
            sequences.push_back(sequence);
            accelerator.command = int(command);
            table.push_back(std::move(accelerator));
        }
        return true;
    }

    bool bindingTable(const QJsonValue& value, const std::string& path, std::vector<MenuBinding>& table)
    {
        if (!value.isArray())
            return fail(path, "expected an array of [command, handler name] pairs");
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            const std::string here = index(path, i);
            QJsonArray pair;
            MenuBinding binding{0, {}};
            std::int64_t command = 0;
            if (!pairAt(array.at(i), here, "[command, handler name]", pair) ||
                !check(here, readNumber(pair.at(0), int16Range, command)) ||
                !check(here, readCp932(pair.at(1), eventNameLimit, binding.handlerName)))
                return false;
            if (binding.handlerName.empty())
                return fail(here, "a handler needs a name");
            // Only the first binding of a command is ever called.
            if (std::ranges::any_of(table, [command](const MenuBinding& b) { return b.command == command; }))
                return fail(here, "command " + std::to_string(command) + " is bound twice");
            binding.command = int(command);
            table.push_back(std::move(binding));
        }
        return true;
    }

    bool images(const QJsonValue& value, const std::string& key, const char* type, int limit)
    {
        QJsonObject named;
        if (!entries(value, "resources." + key, named))
            return false;
        for (auto it = named.begin(); it != named.end(); ++it) {
            const std::string path = "resources." + key + "." + it.key().toStdString();
            Text name;
            std::vector<std::uint8_t> bytes;
            if (!resourceName(key, it.key(), path, limit, name) || !imageFile(it.value(), path, bytes))
                return false;
            resources_.push_back({type, name, std::move(bytes)});
        }
        return true;
    }

    bool imageFile(const QJsonValue& value, const std::string& path, std::vector<std::uint8_t>& bytes)
    {
        const QString relative = value.toString();
        if (!value.isString() || relative.isEmpty())
            return fail(path, "expected the path of a PNG file, relative to the form source's folder");
        if (QDir::isAbsolutePath(relative))
            return fail(path, "\"" + relative.toStdString() + "\" is not relative to the form source's folder");
        const QString file = QDir::cleanPath(folder_.absoluteFilePath(relative));
        QFile input(file);
        if (!input.open(QIODevice::ReadOnly))
            return fail(path, file.toStdString() + ": " + input.errorString().toStdString());
        const QByteArray content = input.readAll();
        static const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);
        if (!content.startsWith(pngSignature))
            return fail(path, file.toStdString() + " is not a PNG file");
        bytes.assign(content.begin(), content.end());
        if (std::ranges::find(files_, file) == files_.end())
            files_.push_back(file);
        return true;
    }

    QDir folder_;
    std::string recordName_;
    std::set<std::pair<std::string, QString>> seen_;  // (kind, folded name)
    std::vector<ProgramResource> resources_;
    std::vector<QString> files_;
    std::string error_;
};

}  // namespace

FormRecord convertFormSource(const QByteArray& json, const QString& folder)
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

    const QJsonValue resources = root.value(QLatin1String("resources"));
    if (!resources.isUndefined()) {
        ResourceConverter resourceConverter(folder, result.name);
        if (!resourceConverter.convert(resources)) {
            result.error = resourceConverter.error();
            result.bytes.clear();
            return result;
        }
        result.resources = std::move(resourceConverter.resources());
        result.files = std::move(resourceConverter.files());
    }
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
    FormRecord result = convertFormSource(file.readAll(), QFileInfo(path).absolutePath());
    if (!result.ok())
        result.error = path.toStdString() + ": " + result.error;
    return result;
}

}  // namespace minaris::forms
