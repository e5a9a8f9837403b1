#pragma once
// The runtime's platform on Win32: the thread's message loop, the clipboard,
// the message beep, the forms' windows and the controls as the system's own
// window classes.
#include <windows.h>

#include <functional>
#include <string>

#include "runtime/platform/Platform.h"
#include "runtime/win32/Drawing.h"

namespace minaris::win32 {

// The one platform of the program.
Platform& win32Platform();

// Hands a message from the queue on as the loop does: a key first to the
// keys of the form's window that it is meant for, then translated into
// characters and dispatched.
void deliverMessage(MSG& message);

// The clipboard: a text as CF_UNICODETEXT and as CF_TEXT in code page 932,
// a picture as CF_DIB and as an SVG document (the registered format
// "image/svg+xml") that holds it, titled (UTF-8) as its window is.
void putTextOnClipboard(const std::wstring& text);
// The clipboard's text (UTF-8), its lines ended by "\n"; empty when it holds none.
std::string textOnClipboard();
void putPictureOnClipboard(const Picture& picture, const std::string& title);
// The registered clipboard format of SVG documents.
UINT svgClipboardFormat();

// While a menu's own loop has the thread (a pop-up menu is modal on Win32,
// where the runtime's wait would find it open and go on), the hook is called
// every few milliseconds that the menu waits with nothing queued, as the
// runtime's wait calls its idle hook: the script driver takes its next step
// there, which presses the keys that the menu then takes, or closes it. No
// hook, no timer.
void setMenuIdleHook(std::function<void()> hook);
// A form's window tells of its menu loop's start and end.
void menuLoopStarted();
void menuLoopEnded();

// A hidden window of the program's own, which owns what it puts on the
// clipboard.
HWND programWindow();

}  // namespace minaris::win32
