#include "runtime/drawing/FontDescription.h"

#include <cmath>

#include "runtime/drawing/ScaleModes.h"

namespace minaris {

int controlFontPixels(int points)
{
    // R / S is the display's resolution in pixels per millimetre.
    return int(std::lround(points * displayResolution().pixelsPerMillimetreY * 254.0 / 720.0));
}

FontDescription systemFontDescription()
{
    FontDescription font;
    font.face = "IPAPGothic";
    font.pixelSize = controlFontPixels(9);
    return font;
}

FontDescription systemFixedFontDescription()
{
    FontDescription font;
    font.face = "IPAGothic";
    font.pixelSize = 16;
    font.pitchAndFamily = FontDescription::FixedPitch | FontDescription::Modern;
    return font;
}

}  // namespace minaris
