#pragma once
// The display's scale for a window: the program declares itself aware of
// the display's dots per inch, so Windows no longer enlarges its bitmaps;
// it enlarges its windows, controls, fonts and drawings itself instead. The
// form and everything the program sees stay in the form's pixels (those of
// a display of 96 dpi); only what goes to the screen is scaled.
#include <windows.h>

namespace minaris::win32 {

constexpr int baseDpi = 96;

// The window's dots per inch: the window's own (GetDpiForWindow) where the
// system has it, else the screen's; 96 for a program the system scales.
int dpiOf(HWND window);

// A length of the form's pixels in the display's, and back, at a dpi.
inline int toDevice(int length, int dpi) { return dpi == baseDpi ? length : MulDiv(length, dpi, baseDpi); }
inline int toForm(int length, int dpi) { return dpi == baseDpi ? length : MulDiv(length, baseDpi, dpi); }

// A rectangle of the form's pixels (left, top, width and height) in the
// display's: each edge scaled where it falls, so that controls that meet on
// the form meet on the screen at any scale.
inline RECT toDevice(int left, int top, int width, int height, int dpi)
{
    return RECT{toDevice(left, dpi), toDevice(top, dpi), toDevice(left + width, dpi), toDevice(top + height, dpi)};
}

}  // namespace minaris::win32
