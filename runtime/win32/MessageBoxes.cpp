#include "runtime/win32/MessageBoxes.h"

#include <windows.h>

#include "runtime/FormObjects.h"
#include "runtime/win32/FormWindow.h"
#include "runtime/win32/WideText.h"

namespace minaris::win32 {

namespace {

// An error may come before the form's window is shown (a run-time error of
// the start-up); its box then stands alone.
HWND ownerOf(Form* form)
{
    if (!form)
        return nullptr;
    HWND window = formWindow(*form).handle();
    return IsWindowVisible(window) ? window : nullptr;
}

void show(const Message& message, Form* over, UINT icon)
{
    const std::wstring text = wideFromUtf8(message.text);
    const std::wstring caption = wideFromUtf8(message.caption);
    MessageBoxW(ownerOf(over), text.c_str(), caption.c_str(), MB_OK | icon | MB_SETFOREGROUND);
}

}  // namespace

void MessageBoxes::showError(const Message& message, Form* over) { show(message, over, MB_ICONERROR); }

void MessageBoxes::showInformation(const Message& message, Form* over) { show(message, over, MB_ICONINFORMATION); }

}  // namespace minaris::win32
