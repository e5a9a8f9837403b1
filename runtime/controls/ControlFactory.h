#pragma once
// The one place that maps an object kind to the control it creates.
#include <cstdint>
#include <memory>

#include "runtime/FormObjects.h"

namespace minaris {

// nullptr for a kind that has no control. The control is made inside its
// parent: the form or a frame.
std::unique_ptr<Control> makeControl(Form& form, int id, ObjectKind kind, std::uint16_t flags, std::uint16_t flags2,
                                     FormObject& parent);

}  // namespace minaris
