#pragma once
// A drawing surface in Qt: the widget behind it, its kept image a QImage,
// and the painting of both into a widget or a picture.
#include <QImage>
#include <QRect>
#include <QSize>
#include <memory>

#include "runtime/drawing/DrawingSurface.h"

class QPainter;
class QWidget;

namespace minaris {

// The widget as a surface's window: its font, size and repaints.
std::unique_ptr<platform::SurfaceWindow> surfaceWindowOf(QWidget& widget);

// Repaints part of the widget: the background, then what has been drawn.
void paintSurface(const DrawingSurface& surface, QPainter& painter, const QRect& area);
// The surface's own picture, text and drawings, at its picture size.
void paintSurfacePicture(const DrawingSurface& surface, QPainter& painter);
// The kept image of a surface made on a widget; nullptr until something has
// been drawn since the surface started afresh.
const QImage* keptBitmap(const DrawingSurface& surface);

inline QSize toQSize(platform::PixelSize size) { return QSize(size.width, size.height); }

}  // namespace minaris
