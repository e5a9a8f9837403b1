#include "runtime/ControlTable.h"

#include "runtime/CreateFlags.h"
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
    // Option buttons made one after another under the same parent exclude
    // each other; every control with the group-start flag (but a picture box)
    // closes the parent's open group.
    if ((flags & controlFlag::groupStart) && kind != ObjectKind::Picture)
        openOptionGroups_.erase(&parent);
    int optionGroup = 0;
    if (kind == ObjectKind::Option) {
        auto [open, opened] = openOptionGroups_.try_emplace(&parent, 0);
        if (opened)
            open->second = ++optionGroupCount_;
        optionGroup = open->second;
    }
    std::unique_ptr<Control> control = makeControl({form_, id, kind, flags, flags2, parent, optionGroup});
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
