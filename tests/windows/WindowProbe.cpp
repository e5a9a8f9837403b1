// Looks at a running game's window from outside, as a player's system
// would: starts the game, waits for its window and then does what its
// arguments say, in order, printing what it finds on standard output.
//
//   minaris_window_probe GAME.exe [--GAME-OPTION VALUE]... STEP...
//
//   layout         "dpi D" (the screen's), "client W H" and a line "child CLASS L T R B TEXT"
//                  for each of the window's controls (client coordinates,
//                  the text in UTF-8)
//   shot:PATH      the window's client area, as the screen shows it, as a PNG
//   click:X,Y      a left click of the mouse at that point of the client area
//                  (the screen's pixels), by the system's own input
//   wait:MS        a pause
//
// The probe declares itself aware of the display's dpi, so that it sees
// the screen's own pixels, whatever the game does.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "runtime/win32/PngFile.h"
#include "runtime/win32/WideText.h"

using namespace minaris::win32;

namespace {

struct Found {
    DWORD process = 0;
    HWND window = nullptr;
};

HWND gameWindow(DWORD process)
{
    Found found{process, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* found = reinterpret_cast<Found*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t name[32] = {};
            GetClassNameW(window, name, 32);
            if (owner == found->process && IsWindowVisible(window) && std::wstring(name) == L"MinarisForm") {
                found->window = window;
                return FALSE;
            }
            return TRUE;
        },
        LPARAM(&found));
    return found.window;
}

std::string textOf(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    std::wstring text(std::size_t(length) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(window, text.data(), length + 1)));
    for (wchar_t& c : text) {
        if (c == L'\r' || c == L'\n')
            c = L' ';
    }
    return utf8FromWide(text);
}

void printLayout(HWND window)
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    RECT client{};
    GetClientRect(window, &client);
    std::printf("dpi %d\nclient %ld %ld\n", dpi, client.right, client.bottom);
    EnumChildWindows(
        window,
        [](HWND child, LPARAM parent) -> BOOL {
            if (GetParent(child) != HWND(parent) || !IsWindowVisible(child))
                return TRUE;
            wchar_t name[64] = {};
            GetClassNameW(child, name, 64);
            RECT bounds{};
            GetWindowRect(child, &bounds);
            MapWindowPoints(nullptr, HWND(parent), reinterpret_cast<POINT*>(&bounds), 2);
            std::printf("child %s %ld %ld %ld %ld %s\n", utf8FromWide(name).c_str(), bounds.left, bounds.top,
                        bounds.right, bounds.bottom, textOf(child).c_str());
            return TRUE;
        },
        LPARAM(window));
    std::fflush(stdout);
}

bool shoot(HWND window, const std::wstring& path)
{
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Sleep(300);
    RECT client{};
    GetClientRect(window, &client);
    POINT corner{0, 0};
    ClientToScreen(window, &corner);
    Picture picture;
    picture.width = client.right;
    picture.height = client.bottom;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = picture.width;
    info.bmiHeader.biHeight = -picture.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap) {
        DeleteDC(memory);
        ReleaseDC(nullptr, screen);
        return false;
    }
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, picture.width, picture.height, screen, corner.x, corner.y, SRCCOPY);
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    picture.pixels.assign(pixels, pixels + std::size_t(picture.width) * std::size_t(picture.height));
    for (std::uint32_t& pixel : picture.pixels)
        pixel &= 0x00FFFFFF;
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return writePng(path, picture);
}

void click(HWND window, int x, int y)
{
    POINT at{x, y};
    ClientToScreen(window, &at);
    SetForegroundWindow(window);
    SetCursorPos(at.x, at.y);
    Sleep(100);
    INPUT inputs[2] = {};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(1, &inputs[0], sizeof(INPUT));
    Sleep(100);
    SendInput(1, &inputs[1], sizeof(INPUT));
}

}  // namespace

int wmain(int count, wchar_t** arguments)
{
    if (count < 2) {
        std::fprintf(stderr, "usage: minaris_window_probe GAME.exe STEP...\n");
        return 2;
    }
    using Aware = BOOL(WINAPI*)();
    if (const auto aware = reinterpret_cast<Aware>(
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDPIAware"))))
        aware();

    std::wstring command = L"\"" + std::wstring(arguments[1]) + L"\"";
    int first = 2;
    for (; first + 1 < count && std::wstring(arguments[first]).rfind(L"--", 0) == 0; first += 2)
        command += L" " + std::wstring(arguments[first]) + L" " + std::wstring(arguments[first + 1]);
    STARTUPINFOW start{};
    start.cb = sizeof start;
    PROCESS_INFORMATION game{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &game)) {
        std::fprintf(stderr, "the game did not start (error %lu)\n", GetLastError());
        return 1;
    }
    HWND window = nullptr;
    for (int i = 0; i < 600 && !window; ++i) {
        if (WaitForSingleObject(game.hProcess, 100) == WAIT_OBJECT_0) {
            std::fprintf(stderr, "the game ended before its window showed\n");
            return 1;
        }
        window = gameWindow(game.dwProcessId);
    }
    int status = 0;
    if (!window) {
        std::fprintf(stderr, "no window of the game within 60 s\n");
        status = 1;
    }
    Sleep(500);  // the window shown and painted
    for (int i = first; i < count && status == 0; ++i) {
        const std::wstring step = arguments[i];
        if (step == L"layout") {
            printLayout(window);
        } else if (step.rfind(L"shot:", 0) == 0) {
            if (!shoot(window, step.substr(5))) {
                std::fprintf(stderr, "no shot\n");
                status = 1;
            }
        } else if (step.rfind(L"click:", 0) == 0) {
            int x = 0, y = 0;
            if (swscanf(step.c_str() + 6, L"%d,%d", &x, &y) != 2) {
                status = 2;
                break;
            }
            click(window, x, y);
        } else if (step.rfind(L"wait:", 0) == 0) {
            Sleep(DWORD(_wtoi(step.c_str() + 5)));
        } else {
            std::fprintf(stderr, "unknown step %s\n", utf8FromWide(step).c_str());
            status = 2;
        }
    }
    TerminateProcess(game.hProcess, 0);
    WaitForSingleObject(game.hProcess, 5000);
    CloseHandle(game.hProcess);
    CloseHandle(game.hThread);
    return status;
}
