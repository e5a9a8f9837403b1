#pragma once
// What a screen reader is told of the program's windows beyond what the
// system's classes tell it: a control's name and description in place of
// the ones its text gives (dynamic annotation, IAccPropServices), and news,
// read out from a live region of the form's window
// (EVENT_OBJECT_LIVEREGIONCHANGED). Where the system has no such service,
// nothing is told and nothing fails.
#include <windows.h>

#include <string>

namespace minaris::win32 {

void setSpokenName(HWND window, const std::wstring& name);
void setSpokenDescription(HWND window, const std::wstring& description);

// A window of no size that reads out the text it is given, politely, after
// what the reader is reading.
HWND makeLiveRegion(HWND parent);
void announce(HWND liveRegion, const std::wstring& text);

}  // namespace minaris::win32
