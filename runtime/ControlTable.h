#pragma once
// A form's controls and their identifiers: each control gets the first free
// number of its kind's range (1000 + 100 × the kind), and none is given back.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/ObjectKinds.h"

namespace minaris {

class Control;
class Form;
class FormObject;

class ControlTable {
public:
    explicit ControlTable(Form& form);
    ControlTable(const ControlTable&) = delete;
    ControlTable& operator=(const ControlTable&) = delete;
    ~ControlTable();

    // A new control inside parent (the form or another control); nullptr for
    // a kind that the runtime cannot create, which uses up no identifier.
    Control* create(ObjectKind kind, std::uint16_t flags, std::uint16_t flags2, FormObject& parent);
    // Case ignored; nullptr when none has the name.
    Control* find(std::string_view name) const;

    // In the order of their creation.
    auto begin() const { return controls_.begin(); }
    auto end() const { return controls_.end(); }
    std::size_t size() const { return controls_.size(); }
    bool empty() const { return controls_.empty(); }
    const std::unique_ptr<Control>& operator[](std::size_t i) const { return controls_[i]; }
    const std::unique_ptr<Control>& front() const { return controls_.front(); }
    const std::unique_ptr<Control>& back() const { return controls_.back(); }

private:
    int nextId(ObjectKind kind);

    Form& form_;
    std::vector<std::unique_ptr<Control>> controls_;
    // The identifiers given so far, and for each kind where its search for a
    // free one goes on: every number from the kind's start up to there is used.
    std::unordered_set<int> usedIds_;
    // Each parent's open group of option buttons, by its number.
    std::unordered_map<const FormObject*, int> openOptionGroups_;
    int optionGroupCount_ = 0;
    std::array<int, int(lastObjectKind) + 1> nextIdSearch_{};
};

}  // namespace minaris
