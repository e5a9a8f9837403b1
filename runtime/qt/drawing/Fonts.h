#pragma once
// Fonts: the faces that descriptions name are Windows faces, which Linux does
// not have; they are mapped to the IPA faces, with any installed Japanese face
// as the fallback.
#include <QFont>

#include "runtime/drawing/FontDescription.h"

namespace minaris {

// Registers the face mapping with Qt; once, before any control is made.
void installFontSubstitutions();

// The installed face that stands for a face a description names: the face
// itself when it is installed, else the first installed face of its mapping.
// Asking Qt for the installed face directly spares it a failed search for the
// named one in every font that uses it.
QString installedFace(const QString& face);

// The horizontal stretch, in percent, that the stand-in for a described face is
// drawn with, so that it takes the room the described face takes: 100 for a
// face that is installed itself or that the layout needs no width of. The
// control's font lends the measure its other attributes (see Fonts.cpp); the
// stretch does not depend on them.
int standInStretch(const QString& face, const QFont& controlFont);

// The Qt font for a description: the installed face that stands for the
// described one, drawn at its stand-in stretch, a fixed pitch when the
// description asks for one, and only the attributes that the description
// sets, so that a widget's font still resolves the rest against its parent's.
QFont toQFont(const FontDescription& description);

// The font a control starts with, and the one a form starts with.
QFont systemFont();
QFont systemFixedFont();

}  // namespace minaris
