/*
 * Works down from process to window to screen: a process that isn't DPI-aware gets the base value
 * at once, and a window dpi that is missing or zero falls through to the screen's, so the result
 * is never zero and callers can divide by it.
 */
#include "runtime/win32/Dpi.h"

namespace minaris::win32 {

namespace {

template <typename Function>
Function userFunction(const char* name)
{
    HMODULE user = GetModuleHandleW(L"user32.dll");
    return user ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user, name))) : nullptr;
}

}  // namespace

int dpiOf(HWND window)
{
    // Looked up, not linked: the program runs on systems before either.
    using Aware = BOOL(WINAPI*)();
    using WindowDpi = UINT(WINAPI*)(HWND);
    // Both lookups run once, on the first call; a null result is kept too and skips its step
    // below.
    static const Aware processAware = userFunction<Aware>("IsProcessDPIAware");
    static const WindowDpi windowDpi = userFunction<WindowDpi>("GetDpiForWindow");
    if (processAware && !processAware())
        return baseDpi;
    if (windowDpi && window) {
        if (const UINT dpi = windowDpi(window))
            return int(dpi);
    }
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : baseDpi;
    if (screen)
        ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : baseDpi;
}

}  // namespace minaris::win32
