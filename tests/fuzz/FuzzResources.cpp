/*
 * Makes a small menu bar and one picture as resource bytes and adds them to the program's
 * resources. The three lists at the end are tied together by command number: 1 is Open, with
 * Ctrl+O and FORM1_START, and 2 is Help, with F1 and MAINFORM_CLICK. Adding them goes in a fixed
 * order: the bytes are written, a table is built that points into them, and the table is
 * registered last.
 */
#include "FuzzResources.h"

#include <QBuffer>
#include <QImage>
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/Resources.h"

namespace minaris::fuzz {

namespace {

using Bytes = std::vector<std::uint8_t>;

MenuItem command(Text text, int number)
{
    MenuItem item;
    item.text = std::move(text);
    item.command = number;
    return item;
}

Bytes png()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return Bytes(data.begin(), data.end());
}

// The table's entries are made from pointers into these byte vectors, so the vectors must not be
// changed once the table is built.
struct Held {
    Bytes menu, accelerators, bindings, picture;
    std::vector<Resource> table;
    std::unique_ptr<AddedResources> added;
};

}  // namespace

void addFuzzResources()
{
    // Kept to the end of the process and never destroyed, since the table of
    // added resources that it joins may be gone by then.
    static Held* const kept = new Held;
    Held& held = *kept;
    // Set as the last step, so a later call returns before it could reassign the vectors that the
    // table points into.
    if (held.added)
        return;

    held.menu = forms::writeMenu(fuzzMenu());
    held.accelerators = forms::writeAccelerators(fuzzAccelerators());
    held.bindings = forms::writeMenuBindings(fuzzMenuBindings());
    held.picture = png();

    auto entry = [](const char* type, const char* name, const Bytes& bytes) {
        return Resource{type, name, 1041, bytes.data(), bytes.size()};
    };
    held.table = {
        entry("MENU", menuName, held.menu),         entry("ACCELERATORS", menuName, held.accelerators),
        entry("RCDATA", menuName, held.bindings),   entry("BITMAP", pictureName, held.picture),
        entry("CURSOR", pictureName, held.picture), entry("ICON", pictureName, held.picture),
    };
    held.added = std::make_unique<AddedResources>(held.table);
}

std::vector<MenuItem> fuzzMenu()
{
    MenuItem file;
    file.text = "File(&F)";
    MenuItem separator;
    separator.separator = true;
    // Command 3 has no key and no binding in the lists below.
    MenuItem disabled = command("Save(&S)", 3);
    disabled.disabled = true;
    file.items = {command("Open(&O)", 1), separator, disabled};
    return {file, command("Help(&H)", 2)};
}

std::vector<Accelerator> fuzzAccelerators() { return {{"Ctrl+O", 1}, {"F1", 2}}; }

std::vector<forms::MenuBinding> fuzzMenuBindings() { return {{1, "FORM1_START"}, {2, "MAINFORM_CLICK"}}; }

}  // namespace minaris::fuzz
