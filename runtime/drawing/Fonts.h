#pragma once
// Fonts: the faces that descriptions name are Windows faces, which Linux does
// not have; they are mapped to the IPA faces, with any installed Japanese face
// as the fallback.
#include <QFont>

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

// A control's font size in points as pixels: size × R × 254 / (S × 720), R the
// display's height in pixels and S its height in millimetres, both at the
// logical resolution (see displayResolution()): 96 to the inch, so 12 points
// are 16 pixels of positions and sizes.
int controlFontPixels(int points);

// The font a control starts with, and the one a form starts with.
QFont systemFont();
QFont systemFixedFont();

}  // namespace minaris
