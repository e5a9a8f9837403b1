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

}  // namespace minaris::win32
