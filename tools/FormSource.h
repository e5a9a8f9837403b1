#pragma once
// Form sources: a form written as JSON, turned into a form description record.
//
//   {"record": "MAINFORM", "language": 1041, "items": [ ... ]}
//
// An item is an array: the tag's name, then its operands in the order of the
// tag table. Numbers are JSON integers or hex strings ("0x01C4", a bit pattern
// of the operand's width); strings are UTF-8 and stored as code page 932; byte
// operands are int16 words filling their byte count; EVENTS takes a lead word,
// an array of [code, name] pairs and an end word; CHILDREN takes an array of
// items. An element whose first element is itself an array is a group of items,
// read in its place. Each block's END is written by the converter.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace minaris::forms {

struct FormRecord {
    std::string name;  // the resource name, from "record"
    int language = 0;
    std::vector<std::uint8_t> bytes;
    std::string error;  // names the item at fault; empty when converted

    bool ok() const { return error.empty(); }
};

FormRecord convertFormSource(const QByteArray& json);
FormRecord readFormSource(const QString& path);

}  // namespace minaris::forms
