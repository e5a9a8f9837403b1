#include "runtime/ControlTable.h"

#include "runtime/FormObjects.h"
#include "runtime/controls/ControlFactory.h"
#include "runtime/text/Names.h"

namespace minaris {

ControlTable::ControlTable(Form& form) : form_(form) { }

ControlTable::~ControlTable() = default;

int ControlTable::nextId(ObjectKind kind)
{
    // Identifiers are never given back, so a kind's search need never look
    // again below where its last one ended: over a whole description each kind
    // steps past each used number at most once.
    int& id = nextIdSearch_[std::size_t(kind)];
    if (id == 0)
        id = 1000 + 100 * int(kind);
    while (usedIds_.contains(id))
        ++id;
    return id;
}

Control* ControlTable::create(ObjectKind kind, std::uint16_t flags, std::uint16_t flags2, FormObject& parent)
{
    const int id = nextId(kind);
    std::unique_ptr<Control> control = makeControl(form_, id, kind, flags, flags2, parent.widget());
    if (!control)
        return nullptr;
    usedIds_.insert(id);
    controls_.push_back(std::move(control));
    return controls_.back().get();
}

Control* ControlTable::find(std::string_view name) const
{
    for (const auto& control : controls_) {
        if (namesMatch(control->name(), name))
            return control.get();
    }
    return nullptr;
}

}  // namespace minaris
