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
//
// An optional "resources" object gives the program resources that the form
// names, written into the program's table beside the record:
//
//   "resources": {
//     "menus":   {"NAME": {"items": [...], "accelerators": [["Ctrl+N", 1]],
//                          "bindings": [[1, "HANDLER_NAME"]]}},
//     "bitmaps": {"NAME": "relative/path.png"},
//     "cursors": {"NAME": "relative/path.png"},
//     "icons":   {"NAME": "relative/path.png"}}
//
// A menu item is {"text": ..., "items": [...]} for a submenu, {"text": ...,
// "command": 1} for a command (either may have "disabled": true), or "-" for a
// separator. A menu gives a MENU resource, its accelerators an ACCELERATORS
// one and its bindings an RCDATA one, all of the menu's name. Image files are
// PNG, found from the source's folder and copied byte for byte.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace minaris::forms {

// A resource of the program other than the record, in the record's language.
struct ProgramResource {
    std::string type;  // "MENU", "ACCELERATORS", "RCDATA", "BITMAP", "CURSOR" or "ICON"
    std::string name;  // code page 932 bytes, as a record names it
    std::vector<std::uint8_t> bytes;
};

struct FormRecord {
    std::string name;  // the resource name, from "record"
    int language = 0;
    std::vector<std::uint8_t> bytes;
    std::vector<ProgramResource> resources;  // menus first, then bitmaps, cursors, icons
    std::vector<QString> files;              // the image files read, for the build to watch
    std::string error;                       // names the item or key at fault; empty when converted

    bool ok() const { return error.empty(); }
};

// Image paths are taken from folder (the current one when empty).
FormRecord convertFormSource(const QByteArray& json, const QString& folder = QString());
FormRecord readFormSource(const QString& path);

}  // namespace minaris::forms
