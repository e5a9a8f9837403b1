/*
 * Connects the runtime's platform interface to Windows: windows, controls, messages, clipboard and
 * sound. Messages pass from the queue through deliverMessage, where the form window may take a key
 * before the usual dispatch; while a menu runs its own loop, a timer calls the idle hook instead.
 * Clipboard text is converted from and to code page 932, and pictures go out both as a bitmap and
 * as an SVG around a PNG. Clipboard access shares one hidden window as owner.
 */
#include "runtime/win32/Win32Platform.h"

#include <cstring>

#include "runtime/platform/CodePage932.h"
#include "runtime/text/Cp932.h"
#include "runtime/win32/ControlPeers.h"
#include "runtime/win32/FormWindow.h"
#include "runtime/win32/PngFile.h"
#include "runtime/win32/Translations.h"
#include "runtime/win32/WideText.h"

namespace minaris::win32 {

namespace {

class Win32EventLoop final : public EventLoop {
public:
    void processPending() override
    {
        MSG message;
        // Nothing of the program posts WM_QUIT: its end is the main window's
        // closing, which the runtime notes.
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message != WM_QUIT)
                deliverMessage(message);
        }
    }
    void waitAndProcess() override
    {
        // WaitMessage wakes only for input that no earlier peek has seen, so the queue has to be
        // drained before each wait, as processPending does.
        WaitMessage();
        processPending();
    }
    // The system keeps nothing queued for windows that are never shown.
    void deliverQueued() override { }
};

// Global memory that the clipboard takes over once it is set.
HGLOBAL globalCopy(const void* data, std::size_t size)
{
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!memory)
        return nullptr;
    // Movable memory, which the clipboard requires, has an address only while it is locked.
    std::memcpy(GlobalLock(memory), data, size);
    GlobalUnlock(memory);
    return memory;
}

// The clipboard must already be open and emptied by the caller.
void setClipboardData(UINT format, const void* data, std::size_t size)
{
    if (HGLOBAL memory = globalCopy(data, size)) {
        // Ownership passes to the system only on success; after a failure the block is still the
        // program's to free.
        if (!SetClipboardData(format, memory))
            GlobalFree(memory);
    }
}

// Opens the clipboard, which another program may hold for a moment.
bool openClipboard()
{
    // Ten tries with a pause of 10 ms after each failure, so it gives up after roughly a tenth of
    // a second.
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (OpenClipboard(programWindow()))
            return true;
        Sleep(10);
    }
    return false;
}

std::wstring withWindowsLineEnds(const std::wstring& text)
{
    std::wstring result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A line end that already has its "\r" is left alone: "a\nb\r\nc" becomes "a\r\nb\r\nc".
        if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r'))
            result += L'\r';
        result += text[i];
    }
    return result;
}

class Win32Clipboard final : public Clipboard {
public:
    void setText(const Text& text) override { putTextOnClipboard(wideFromUtf8(utf8FromCp932(text))); }
    Text text() const override { return cp932FromUtf8(textOnClipboard()); }
};

class Win32Sound final : public Sound {
public:
    void beep() override { MessageBeep(MB_OK); }
};

class Win32Platform final : public Platform {
public:
    std::unique_ptr<WindowPeer> makeWindow(Form& form, const WindowStyle& style) override
    {
        return std::make_unique<FormWindow>(form, style);
    }
    std::unique_ptr<ControlPeer> makeControl(const ControlStyle& style, ControlListener& listener, WindowPeer& window,
                                             ControlPeer* frame) override
    {
        // A control inside a frame becomes a child of the frame's window, not of the form's. The
        // static casts rely on both peers having been made by this platform.
        HWND parent = frame ? static_cast<Win32ControlPeer*>(frame)->handle()
                            : static_cast<FormWindow&>(window).handle();
        return makeControlPeer(style, listener, parent);
    }
    EventLoop& eventLoop() override { return eventLoop_; }
    Clipboard& clipboard() override { return clipboard_; }
    Sound& sound() override { return sound_; }
    const Translations& translations() const override { return win32Translations(); }

private:
    Win32EventLoop eventLoop_;
    Win32Clipboard clipboard_;
    Win32Sound sound_;
};

std::function<void()>& menuIdleHook()
{
    static std::function<void()> hook;
    return hook;
}

UINT_PTR menuTimer = 0;
int menuLoops = 0;
bool inMenuIdleHook = false;

// Runs on each timer tick inside the menu's message loop. The flag keeps a tick from entering the
// hook again if the hook itself handles messages. The high word of GetQueueStatus tells what is in
// the queue now, while the low word would tell only what is new.
void CALLBACK menuTick(HWND, UINT, UINT_PTR, DWORD)
{
    // Input or a posted message waiting is the menu's to take first.
    if (inMenuIdleHook || HIWORD(GetQueueStatus(QS_INPUT | QS_POSTMESSAGE)) != 0 || !menuIdleHook())
        return;
    inMenuIdleHook = true;
    // The call goes through a copy, so the hook may replace or clear itself with setMenuIdleHook
    // while it runs.
    const std::function<void()> hook = menuIdleHook();
    hook();
    inMenuIdleHook = false;
}

}  // namespace

void setMenuIdleHook(std::function<void()> hook) { menuIdleHook() = std::move(hook); }

void menuLoopStarted()
{
    // Nested menu loops share the timer that the outermost one starts. The count rises even
    // without a hook, so a hook set while a menu is open gets no ticks until the next outermost
    // loop.
    if (menuLoops++ == 0 && menuIdleHook())
        menuTimer = SetTimer(nullptr, 0, 10, menuTick);
}

void menuLoopEnded()
{
    // An end without a start cannot take the count below zero. With two loops open it goes 2, 1,
    // 0, and only the last step stops the timer.
    if (menuLoops > 0 && --menuLoops == 0 && menuTimer) {
        KillTimer(nullptr, menuTimer);
        menuTimer = 0;
    }
}

Platform& win32Platform()
{
    static Win32Platform platform;
    return platform;
}

void deliverMessage(MSG& message)
{
    // The focus is often in a child control, so the form is found through the root window. A key
    // that pressKey takes is neither translated nor dispatched, so no character message follows
    // from it.
    if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) {
        if (FormWindow* window = formWindowOf(GetAncestor(message.hwnd, GA_ROOT))) {
            if (window->pressKey(message))
                return;
        }
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

HWND programWindow()
{
    // A message-only window, made at first use and never visible. The clipboard needs an owner:
    // opened without one, it would refuse data after EmptyClipboard.
    static HWND window = CreateWindowExW(0, L"STATIC", L"Minaris", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                         GetModuleHandleW(nullptr), nullptr);
    return window;
}

void putTextOnClipboard(const std::wstring& shown)
{
    // Both forms of the text are ready before the clipboard is opened, which keeps other programs
    // waiting for less time.
    const std::wstring text = withWindowsLineEnds(shown);
    const std::string bytes = platform::cp932BytesFromUtf8(utf8FromWide(text));
    if (!openClipboard())
        return;
    EmptyClipboard();
    // The sizes include the closing null, by which readers of both text formats find the end.
    setClipboardData(CF_UNICODETEXT, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    setClipboardData(CF_TEXT, bytes.c_str(), bytes.size() + 1);
    // CF_TEXT is read in the code page of the clipboard's locale: Japanese.
    const LCID japanese = MAKELCID(MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN), SORT_DEFAULT);
    setClipboardData(CF_LOCALE, &japanese, sizeof japanese);
    CloseClipboard();
}

UINT svgClipboardFormat()
{
    // Programs that register the same name get the same number, which is how they share the
    // format.
    static const UINT format = RegisterClipboardFormatW(L"image/svg+xml");
    return format;
}

namespace {

std::string base64(const std::vector<unsigned char>& bytes)
{
    static constexpr char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    // Each started group of three bytes gives four characters: 4 bytes need (4 + 2) / 3 * 4 = 8.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // Three bytes make 24 bits, read as four groups of six. Absent bytes count as zero and
        // their digits become "=": the single byte 0x4D gives "TQ==".
        const std::uint32_t chunk = std::uint32_t(bytes[i]) << 16 |
            (i + 1 < bytes.size() ? std::uint32_t(bytes[i + 1]) << 8 : 0) |
            (i + 2 < bytes.size() ? std::uint32_t(bytes[i + 2]) : 0);
        text += digits[chunk >> 18 & 63];
        text += digits[chunk >> 12 & 63];
        text += i + 1 < bytes.size() ? digits[chunk >> 6 & 63] : '=';
        text += i + 2 < bytes.size() ? digits[chunk & 63] : '=';
    }
    return text;
}

std::string escapedXml(const std::string& text)
{
    std::string escaped;
    // Going byte by byte does not harm UTF-8, whose multi-byte characters contain no ASCII bytes.
    // An entity already in the text is escaped again, so it shows literally.
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c; break;
        }
    }
    return escaped;
}

// The picture as an SVG document of its size that shows its pixels.
std::string svgOf(const Picture& picture, const std::string& title)
{
    const std::string width = std::to_string(picture.width);
    const std::string height = std::to_string(picture.height);
    // The view box equals the size, so one unit is one pixel. The PNG is embedded, so the document
    // depends on no other file.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + width + "\" height=\"" + height +
        "\" viewBox=\"0 0 " + width + " " + height + "\">\n<title>" + escapedXml(title) +
        "</title>\n<image width=\"" + width + "\" height=\"" + height + "\" href=\"data:image/png;base64," +
        base64(pngOf(picture)) + "\"/>\n</svg>\n";
}

}  // namespace

std::string textOnClipboard()
{
    std::wstring text;
    if (!openClipboard())
        return {};
    // The handle remains the clipboard's: its text is copied before closing, and it is not freed
    // here.
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* held = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = held;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    // The lines as the program keeps them, each ended by "\n" alone.
    std::wstring plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a "\r" directly before "\n" is dropped: "a\r\nb" becomes "a\nb", while a lone "\r"
        // stays.
        if (!(text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n'))
            plain += text[i];
    }
    return utf8FromWide(plain);
}

void putPictureOnClipboard(const Picture& picture, const std::string& title)
{
    // An empty picture returns before the clipboard is opened, so its former contents stay.
    if (picture.width <= 0 || picture.height <= 0)
        return;
    // A device-independent bitmap of 32 bits a pixel, the bottom row first.
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = picture.width;
    header.biHeight = picture.height;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    // Bitmap rows must fill a multiple of four bytes; at four bytes a pixel they do so without
    // padding.
    const std::size_t row = std::size_t(picture.width) * 4;
    header.biSizeImage = DWORD(row * std::size_t(picture.height));
    std::vector<unsigned char> dib(sizeof header + header.biSizeImage);
    std::memcpy(dib.data(), &header, sizeof header);
    // A positive height means bottom row first: of three rows, row 0 goes to place 2. The pixels
    // are copied unchanged, as their little-endian bytes already run blue, green, red.
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(dib.data() + sizeof header + std::size_t(picture.height - 1 - y) * row,
                    picture.pixels.data() + std::size_t(y) * std::size_t(picture.width), row);
    if (!openClipboard())
        return;
    EmptyClipboard();
    setClipboardData(CF_DIB, dib.data(), dib.size());
    const std::string svg = svgOf(picture, title);
    setClipboardData(svgClipboardFormat(), svg.data(), svg.size());
    CloseClipboard();
}

}  // namespace minaris::win32
