#pragma once
// The one place that maps an object kind to the control it creates.
#include <cstdint>
#include <memory>

#include "runtime/FormObjects.h"

namespace minaris {

struct ControlRequest {
    Form& form;
    int id;
    ObjectKind kind;
    std::uint16_t flags;
    std::uint16_t flags2;
    // The form or a frame: the control is made inside it.
    FormObject& parent;
    // For an option button, the group of its parent that it joins.
    int optionGroup = 0;
};

// nullptr for a kind that has no control.
std::unique_ptr<Control> makeControl(const ControlRequest& request);

}  // namespace minaris
