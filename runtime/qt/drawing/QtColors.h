#pragma once
#include <QColor>

#include "runtime/drawing/Colors.h"

namespace minaris {

inline QColor toQColor(Rgb color) { return QColor(color.red, color.green, color.blue); }

inline QColor toQColor(ColorValue value) { return toQColor(rgbOf(value)); }

}  // namespace minaris
