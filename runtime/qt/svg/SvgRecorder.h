#pragma once
// The recording of a picture as SVG, in a module of its own: Qt SVG, which
// nothing else of the game needs, is loaded with the module the first time a
// picture is copied, not with the game at its start.
#include <QSize>
#include <QString>

class QIODevice;
class QPainter;

extern "C" {

// Paints the picture into the painter it is given.
using MinarisSvgPainting = void (*)(QPainter& painter, const void* picture);

// Writes to output an SVG document of the size given, with a title, of what
// paint paints of the picture. False when the document could not be made.
using MinarisRecordSvg = bool (*)(QIODevice& output, QSize size, const QString& title, MinarisSvgPainting paint,
                                  const void* picture);

}

// The module's file name without its suffix, and the name of its function.
#define MINARIS_SVG_MODULE "minaris-svg"
#define MINARIS_RECORD_SVG "minarisRecordSvg"
