#pragma once
// The runtime's platform on Win32: the thread's message loop, the clipboard,
// the message beep, the forms' windows and the controls as the system's own
// window classes.
#include <windows.h>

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
// a picture as CF_DIB.
void putTextOnClipboard(const std::wstring& text);
void putPictureOnClipboard(const Picture& picture);

// A hidden window of the program's own, which owns what it puts on the
// clipboard.
HWND programWindow();

}  // namespace minaris::win32
