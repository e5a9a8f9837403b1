#pragma once
// Glyphs where a fractional-width font puts them. GDI narrows a font only by
// whole pixels of its average width, and sets each glyph a whole number of
// pixels on: a row whose pitch the layout relies on (a digit every 22
// pixels) comes out a pixel short a step, several pixels short by its end.
// A font that is narrowed for such a row is noted with the stretch it was
// fitted to, and a label set in it places each glyph itself (ExtTextOutW
// with a distance for each glyph): at the glyph's natural advance times the
// stretch, rounded where the running total falls.
#include <windows.h>

#include <string_view>
#include <vector>

namespace minaris::win32 {

// Notes that `font` (the natural font narrowed) stands for the natural font
// at `scale` of its width; forget() when the font goes.
void notePlacedFont(HFONT font, const LOGFONTW& natural, double scale);
void forgetPlacedFont(HFONT font);

// Where each glyph of a line starts in a noted font, from the line's start,
// and where the line ends, as the last entry; empty for a font not noted.
std::vector<double> exactPositions(HFONT font, std::wstring_view line);

// A label (STATIC) whose one line is set in a noted font, and fits, draws
// it with its glyphs placed; any other text it draws as the system does.
void placeLabelGlyphs(HWND label);
void stopPlacingLabelGlyphs(HWND label);

}  // namespace minaris::win32
