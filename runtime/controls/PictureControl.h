#pragma once
// The picture box: a drawing surface inside a form, with its own scale mode,
// palettes, font and kept drawings.
#include <cstdint>
#include <memory>

#include "runtime/FormObjects.h"

namespace minaris {

std::unique_ptr<Control> makePictureControl(Form& form, int id, std::uint16_t flags, QWidget* parent);

}  // namespace minaris
