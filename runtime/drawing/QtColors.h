#pragma once
#include <QColor>

#include "runtime/FormObjects.h"

namespace minaris {

inline QColor toQColor(ColorValue value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

}  // namespace minaris
