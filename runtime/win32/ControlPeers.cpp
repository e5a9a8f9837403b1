#include "runtime/win32/ControlPeers.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "runtime/Resources.h"
#include "runtime/controls/CaptionBound.h"
#include "runtime/controls/EditTextBound.h"
#include "runtime/drawing/DrawingSurface.h"
#include "runtime/drawing/FontDescription.h"
#include "runtime/text/Cp932.h"
#include "runtime/win32/Accessibility.h"
#include "runtime/win32/Dpi.h"
#include "runtime/win32/Drawing.h"
#include "runtime/win32/TextSpacing.h"
#include "runtime/win32/Translations.h"
#include "runtime/win32/WideText.h"

namespace minaris::win32 {

namespace {

constexpr wchar_t peerProperty[] = L"MinarisControlPeer";
constexpr wchar_t groupProperty[] = L"MinarisOptionGroup";
constexpr wchar_t pictureClass[] = L"MinarisPicture";
constexpr UINT_PTR subclassId = 1;

// Child windows are numbered as they are made; the number is their id.
int nextControlId = 100;

DWORD commonStyle(const ControlStyle& style)
{
    DWORD result = WS_CHILD | WS_CLIPSIBLINGS;
    if (style.visible)
        result |= WS_VISIBLE;
    if (!style.enabled)
        result |= WS_DISABLED;
    return result;
}

DWORD edgeStyle(const ControlStyle& style, DWORD& extended)
{
    if (style.edge == EdgeStyle::Sunken) {
        extended |= WS_EX_CLIENTEDGE;
        return 0;
    }
    return WS_BORDER;
}

HWND makeChild(const wchar_t* windowClass, DWORD style, DWORD extended, HWND parent)
{
    return CreateWindowExW(extended, windowClass, L"", style, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextControlId++)), GetModuleHandleW(nullptr),
                           nullptr);
}

std::wstring withWindowsLineEnds(std::wstring_view text)
{
    std::wstring result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\r') {
            result += L"\r\n";
            if (i + 1 < text.size() && text[i + 1] == L'\n')
                ++i;
        } else if (text[i] == L'\n') {
            result += L"\r\n";
        } else {
            result += text[i];
        }
    }
    return result;
}

std::wstring withPlainLineEnds(std::wstring_view text)
{
    std::wstring result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n')
            continue;
        result += text[i];
    }
    return result;
}

}  // namespace

Win32ControlPeer::Win32ControlPeer(const ControlStyle& style, ControlListener& listener, HWND handle)
    : handle_(handle), style_(style), listener_(listener), look_(handle, systemFontDescription())
{
    SetPropW(handle_, peerProperty, this);
    SendMessageW(handle_, WM_SETFONT, WPARAM(look_.font()), FALSE);
    remakeBrush();
}

Win32ControlPeer::~Win32ControlPeer()
{
    if (IsWindow(handle_)) {
        RemovePropW(handle_, peerProperty);
        // A control that goes with the focus leaves it nowhere, rather than
        // to its form, which is being taken down with its controls.
        HWND focus = GetFocus();
        if (focus && (focus == handle_ || IsChild(handle_, focus)))
            SetFocus(nullptr);
        DestroyWindow(handle_);
    }
    if (brush_)
        DeleteObject(brush_);
}

Win32ControlPeer* peerOf(HWND window)
{
    return window ? static_cast<Win32ControlPeer*>(GetPropW(window, peerProperty)) : nullptr;
}

void Win32ControlPeer::setBounds(int left, int top, int width, int height)
{
    bounds_ = {left, top, width, height};
    placed_ = true;
    const RECT shown = toDevice(left, top, std::max(0, width), std::max(0, height), dpi());
    MoveWindow(handle_, shown.left, shown.top, shown.right - shown.left, shown.bottom - shown.top, TRUE);
}

void Win32ControlPeer::dpiChanged(int dpi)
{
    look_.setDpi(dpi);
    if (placed_)
        setBounds(bounds_.left, bounds_.top, bounds_.width, bounds_.height);
}

void Win32ControlPeer::remakeBrush()
{
    if (brush_)
        DeleteObject(brush_);
    brush_ = CreateSolidBrush(colorOf(backColor_));
}

void Win32ControlPeer::setTextColor(Rgb color)
{
    textColor_ = color;
    InvalidateRect(handle_, nullptr, TRUE);
}

void Win32ControlPeer::setBackColor(Rgb color)
{
    backColor_ = color;
    remakeBrush();
    InvalidateRect(handle_, nullptr, TRUE);
}

HBRUSH Win32ControlPeer::colors(HDC context)
{
    if (!ownColors_)
        return nullptr;
    SetTextColor(context, colorOf(textColor_));
    SetBkColor(context, colorOf(backColor_));
    return brush_;
}

void Win32ControlPeer::setSpokenName(const std::string& utf8)
{
    spokenName_ = utf8;
    win32::setSpokenName(handle_, wideFromUtf8(utf8));
}

void Win32ControlPeer::setSpokenDescription(const std::string& utf8)
{
    spokenDescription_ = utf8;
    win32::setSpokenDescription(handle_, wideFromUtf8(utf8));
}

void Win32ControlPeer::setWindowText(const std::string& utf8)
{
    SetWindowTextW(handle_, wideFromUtf8(utf8).c_str());
}

std::string Win32ControlPeer::windowText() const
{
    const int length = GetWindowTextLengthW(handle_);
    std::wstring text(std::size_t(length) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(handle_, text.data(), length + 1)));
    return utf8FromWide(text);
}

namespace {

// Push buttons, option buttons and check boxes: a click is a press.
class ButtonPeer : public Win32ControlPeer {
public:
    using Win32ControlPeer::Win32ControlPeer;
    void setText(const std::string& utf8) override { setWindowText(utf8); }
    void notified(WORD code) override
    {
        if (code == BN_CLICKED)
            report(PeerEvent::Pressed);
    }
};

// An owner-drawn button takes a second click in quick succession as a double
// click, which it reports alone (BN_DOUBLECLICKED) without being pressed; a
// push button is pressed by every click, however quick.
LRESULT CALLBACK clickProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_LBUTTONDBLCLK)
        message = WM_LBUTTONDOWN;
    return DefSubclassProc(window, message, wParam, lParam);
}

// A push button is drawn as the classic desktop draws one: the system's
// raised edge, the face filled with the control's background colour and the
// caption in its text colour, where BS_PUSHBUTTON would show the system's
// grey face whatever the form asks. It stays a BUTTON, so that the keyboard,
// BM_CLICK and assistive technology take it as any push button; the system
// says in WM_DRAWITEM whether it is held down, has the focus or is disabled.
class PushButtonPeer final : public ButtonPeer {
public:
    PushButtonPeer(const ControlStyle& style, ControlListener& listener, HWND parent)
        : ButtonPeer(style, listener, makeChild(L"BUTTON", commonStyle(style) | BS_OWNERDRAW, 0, parent))
    {
        ownColors_ = false;
        SetWindowSubclass(handle_, clickProc, subclassId, 0);
    }
    ~PushButtonPeer() override { RemoveWindowSubclass(handle_, clickProc, subclassId); }
    bool drawn(const DRAWITEMSTRUCT& item) override
    {
        HDC dc = item.hDC;
        RECT area = item.rcItem;
        const bool down = item.itemState & ODS_SELECTED;
        // The outer edge all round, and the inner edge on the side that is in
        // shadow: the face itself is the inner edge's lit side. Each edge is
        // a pixel of the form's wide: at a higher dpi, so many of the
        // display's, each drawn inside the last.
        const int at = dpi();
        const int edge = std::max(1, toDevice(1, at));
        for (int i = 0; i < edge; ++i) {
            if (down)
                DrawEdge(dc, &area, BDR_SUNKENOUTER, BF_RECT | BF_SOFT | BF_ADJUST);
            else
                DrawEdge(dc, &area, BDR_RAISEDOUTER, BF_RECT | BF_SOFT | BF_ADJUST);
        }
        for (int i = 0; i < edge; ++i) {
            if (down)
                DrawEdge(dc, &area, BDR_SUNKENINNER, BF_TOPLEFT | BF_SOFT | BF_ADJUST);
            else
                DrawEdge(dc, &area, BDR_RAISEDINNER, BF_BOTTOMRIGHT | BF_ADJUST);
        }
        HBRUSH face = CreateSolidBrush(colorOf(backColor_));
        FillRect(dc, &area, face);
        DeleteObject(face);

        const int length = GetWindowTextLengthW(handle_);
        std::wstring caption(std::size_t(length) + 1, L'\0');
        caption.resize(std::size_t(GetWindowTextW(handle_, caption.data(), length + 1)));
        RECT text = item.rcItem;
        InflateRect(&text, -toDevice(2, at), -toDevice(2, at));
        if (down)
            OffsetRect(&text, toDevice(1, at), toDevice(1, at));
        HGDIOBJ oldFont = SelectObject(dc, HFONT(SendMessageW(handle_, WM_GETFONT, 0, 0)));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, (item.itemState & ODS_DISABLED) ? GetSysColor(COLOR_GRAYTEXT) : colorOf(textColor_));
        UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
        if (item.itemState & ODS_NOACCEL)
            format |= DT_HIDEPREFIX;
        DrawTextW(dc, caption.c_str(), int(caption.size()), &text, format);
        SelectObject(dc, oldFont);

        if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) {
            RECT focus = item.rcItem;
            InflateRect(&focus, -toDevice(4, at), -toDevice(4, at));
            DrawFocusRect(dc, &focus);
        }
        return true;
    }
};

// Option buttons with the same number under one parent exclude each other:
// a new group starts (WS_GROUP) where the number changes.
HWND makeOptionButton(const ControlStyle& style, HWND parent)
{
    const auto open = reinterpret_cast<INT_PTR>(GetPropW(parent, groupProperty));
    const bool startsGroup = open != INT_PTR(style.optionGroup) + 1;
    SetPropW(parent, groupProperty, reinterpret_cast<HANDLE>(INT_PTR(style.optionGroup) + 1));
    return makeChild(L"BUTTON", commonStyle(style) | BS_AUTORADIOBUTTON | (startsGroup ? WS_GROUP : 0), 0, parent);
}

HWND makeCheckBox(const ControlStyle& style, HWND parent)
{
    return makeChild(L"BUTTON", commonStyle(style) | (style.threeState ? BS_AUTO3STATE : BS_AUTOCHECKBOX), 0, parent);
}

// The button shows only its bitmap; its text is for assistive technology.
class BitmapButtonPeer final : public ButtonPeer {
public:
    BitmapButtonPeer(const ControlStyle& style, ControlListener& listener, HWND parent)
        : ButtonPeer(style, listener,
                     makeChild(L"BUTTON", commonStyle(style) | BS_PUSHBUTTON | BS_BITMAP,
                               style.thinBorder ? 0 : WS_EX_CLIENTEDGE, parent))
    {
        ownColors_ = false;
    }
    ~BitmapButtonPeer() override
    {
        if (bitmap_)
            DeleteObject(bitmap_);
    }
    void setText(const std::string& utf8) override { setSpokenName(utf8); }

    // A bitmap file's image (BM); a resource that holds none is no bitmap,
    // and the button keeps the one it has.
    bool setBitmap(const Resource* resource) override
    {
        if (!resource) {
            replace(nullptr);
            return true;
        }
        if (resource->size < sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) || resource->data[0] != 'B' ||
            resource->data[1] != 'M')
            return false;
        BITMAPFILEHEADER file;
        std::memcpy(&file, resource->data, sizeof file);
        const auto* info = reinterpret_cast<const BITMAPINFO*>(resource->data + sizeof file);
        if (file.bfOffBits >= resource->size)
            return false;
        HDC screen = GetDC(nullptr);
        HBITMAP made = CreateDIBitmap(screen, &info->bmiHeader, CBM_INIT, resource->data + file.bfOffBits, info,
                                      DIB_RGB_COLORS);
        ReleaseDC(nullptr, screen);
        if (!made)
            return false;
        replace(made);
        return true;
    }
    void setTip(const std::string& utf8) override { tip_ = utf8; }

private:
    void replace(HBITMAP bitmap)
    {
        SendMessageW(handle_, BM_SETIMAGE, IMAGE_BITMAP, LPARAM(bitmap));
        if (bitmap_)
            DeleteObject(bitmap_);
        bitmap_ = bitmap;
    }
    HBITMAP bitmap_ = nullptr;
    std::string tip_;
};

// A group box holds the controls inside the frame: their notifications come
// to it and are handed on as the form's window hands on its own.
LRESULT CALLBACK holderProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    LRESULT result = 0;
    if (routeControlMessage(message, wParam, lParam, result))
        return result;
    return DefSubclassProc(window, message, wParam, lParam);
}

class FramePeer final : public Win32ControlPeer {
public:
    FramePeer(const ControlStyle& style, ControlListener& listener, HWND parent)
        : Win32ControlPeer(style, listener,
                           makeChild(L"BUTTON", commonStyle(style) | WS_CLIPCHILDREN | BS_GROUPBOX, 0, parent))
    {
        SetWindowSubclass(handle_, holderProc, subclassId, 0);
    }
    ~FramePeer() override { RemoveWindowSubclass(handle_, holderProc, subclassId); }
    void setText(const std::string& utf8) override { setWindowText(utf8); }
};

// More than any label can show: a character is at least a few pixels wide.
constexpr std::size_t shownBytesLimit = 8192;

DWORD labelStyle(const ControlStyle& style)
{
    DWORD result = commonStyle(style) | SS_NOTIFY;
    switch (style.alignment) {
    case TextAlignment::WrappedLeft: result |= SS_LEFT; break;
    case TextAlignment::Left: result |= SS_LEFTNOWORDWRAP; break;
    case TextAlignment::Centre: result |= SS_CENTER; break;
    case TextAlignment::Right: result |= SS_RIGHT; break;
    }
    if (style.ampersandShown)
        result |= SS_NOPREFIX;
    if (style.thinBorder)
        result |= WS_BORDER;
    return result;
}

// A label keeps its text as it is and shows it in the player's language;
// an item window is a label that is black on white and reports nothing. Its
// clicks are its own (SS_NOTIFY): the form beneath sees none of them.
class LabelPeer final : public Win32ControlPeer {
public:
    LabelPeer(const ControlStyle& style, ControlListener& listener, HWND parent)
        : Win32ControlPeer(style, listener, makeChild(L"STATIC", labelStyle(style), 0, parent)),
          coloured_(style.shape == ControlShape::Label)
    {
        placeLabelGlyphs(handle_);
    }
    ~LabelPeer() override { stopPlacingLabelGlyphs(handle_); }
    void setText(const std::string&) override { }
    void setSharedText(const SharedText& text) override
    {
        text_ = text;
        ++textsGiven_;
        std::string shown;
        if (text.size() <= shownBytesLimit) {
            shown = shownText(text.text());
        } else {
            shown = utf8FromCp932(std::string_view(text.text()).substr(0, shownBytesLimit));
            // A two-byte character cut in half.
            if (shown.size() >= 3 && shown.compare(shown.size() - 3, 3, "\xEF\xBF\xBD") == 0)
                shown.resize(shown.size() - 3);
        }
        shown_ = withWindowsLineEnds(wideFromUtf8(shown));
        SetWindowTextW(handle_, shown_.c_str());
        fitText();
        if (!lead_.empty())
            nameWithLead();
    }
    void setBounds(int left, int top, int width, int height) override
    {
        Win32ControlPeer::setBounds(left, top, width, height);
        fitText();
    }
    bool applyFont() override
    {
        const bool applied = Win32ControlPeer::applyFont();
        if (applied) {
            drawnFont_ = lookFont();
            fitText();
        }
        return applied;
    }
    void dpiChanged(int dpi) override
    {
        Win32ControlPeer::dpiChanged(dpi);
        drawnFont_ = lookFont();
        fitText();
    }
    SharedText sharedText() const override { return text_; }
    // A label's name says what its text is, before the text.
    void setSpokenName(const std::string& utf8) override
    {
        lead_ = wideFromUtf8(utf8);
        nameWithLead();
    }
    void notified(WORD code) override
    {
        if (!coloured_)
            return;
        if (code == STN_CLICKED)
            report(PeerEvent::Clicked);
        else if (code == STN_DBLCLK)
            report(PeerEvent::DoubleClicked);
    }
    HBRUSH colors(HDC context) override
    {
        if (coloured_)
            return Win32ControlPeer::colors(context);
        SetTextColor(context, RGB(0, 0, 0));
        SetBkColor(context, RGB(255, 255, 255));
        return HBRUSH(GetStockObject(WHITE_BRUSH));
    }

private:
    // A line a little wider than the label is drawn condensed to fit; any
    // other text in the label's own font. Only the caption the label was made
    // with (the form's design) is fitted: a text the program puts in later,
    // such as the order of operations growing with every move, is drawn as it
    // always was.
    void fitText()
    {
        RECT client{};
        GetClientRect(handle_, &client);
        UINT format = DT_EXPANDTABS;
        if (style_.alignment != TextAlignment::Left)
            format |= DT_WORDBREAK;
        if (style_.ampersandShown)
            format |= DT_NOPREFIX;
        FontHandle fitted = textsGiven_ > 1 ? FontHandle()
                                            : fontFittingLine(lookFont(), shown_, int(client.right - client.left), format);
        const HFONT drawn = fitted.get() ? fitted.get() : lookFont();
        if (drawn != drawnFont_)
            SendMessageW(handle_, WM_SETFONT, WPARAM(drawn), TRUE);
        drawnFont_ = drawn;
        // The old condensed font goes only once the label no longer uses it.
        fitted_ = std::move(fitted);
    }

    void nameWithLead()
    {
        std::wstring spoken;
        for (std::size_t i = 0; i < shown_.size(); ++i) {
            // A mnemonic's "&" is not shown, and "&&" shows one.
            if (!style_.ampersandShown && shown_[i] == L'&' && ++i == shown_.size())
                break;
            spoken += shown_[i];
        }
        const std::size_t first = spoken.find_first_not_of(L" \t\r\n\x3000");
        const std::size_t last = spoken.find_last_not_of(L" \t\r\n\x3000");
        spoken = first == std::wstring::npos ? std::wstring() : spoken.substr(first, last - first + 1);
        if (!lead_.empty() && !spoken.empty())
            spoken.insert(0, lead_ + L": ");
        win32::setSpokenName(handle_, spoken);
    }

    SharedText text_;
    int textsGiven_ = 0;
    std::wstring shown_;
    std::wstring lead_;
    bool coloured_;
    FontHandle fitted_;
    HFONT drawnFont_ = lookFont();
};

// The typing rules of edit boxes: digits only, and letters made upper or
// lower case as typed; a refused character is dropped without a sound.
// Pasted text is taken as it is, as the desktop's boxes take it. A box holds
// as many bytes as a caption, counted as the game keeps its text: a key
// without room is dropped, a paste goes in as far as there is room.
struct TypingRules {
    bool digitsOnly = false;
    LetterCase letterCase = LetterCase::AsTyped;
    bool multiLine = false;
    // Of a character outside the basic plane, typed as two WM_CHARs: whether
    // its first half was taken, so that its second goes with it (the two are
    // one '?' kept), or dropped, so that its second is too.
    enum class FirstHalf { None, Taken, Dropped } firstHalf = FirstHalf::None;
};

std::u16string_view unitsOf(std::wstring_view text)
{
    static_assert(sizeof(wchar_t) == sizeof(char16_t));
    return std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size());
}

bool isFirstHalf(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isSecondHalf(wchar_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The bytes an EDIT control's text takes kept: its CR LF is one line's end.
std::size_t keptBytesOfEdit(std::wstring_view text)
{
    std::size_t pairs = 0;
    for (std::size_t at = 1; at < text.size(); ++at) {
        if (text[at] == L'\n' && text[at - 1] == L'\r')
            ++pairs;
    }
    return keptTextBytes(unitsOf(text)) - pairs;
}

std::wstring editText(HWND edit)
{
    const int length = GetWindowTextLengthW(edit);
    std::wstring text(std::size_t(length) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(edit, text.data(), length + 1)));
    return text;
}

// The bytes that the box's text may still grow by, its selection replaced.
std::size_t editRoom(HWND edit)
{
    const std::wstring text = editText(edit);
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, WPARAM(&start), LPARAM(&end));
    start = std::min<DWORD>(start, DWORD(text.size()));
    end = std::clamp<DWORD>(end, start, DWORD(text.size()));
    return editRoomLeft(keptBytesOfEdit(text), keptBytesOfEdit(std::wstring_view(text).substr(start, end - start)));
}

// Whether a typed character fits the room left; a character outside the
// basic plane is measured by its first half, its second going with it.
bool typedFits(HWND edit, TypingRules& rules, wchar_t typed)
{
    using FirstHalf = TypingRules::FirstHalf;
    const FirstHalf before = std::exchange(rules.firstHalf, FirstHalf::None);
    if (isSecondHalf(typed) && before != FirstHalf::None)
        return before == FirstHalf::Taken;
    const std::size_t bytes = typed == L'\r' ? 2 : keptCharacterBytes(unitsOf(std::wstring_view(&typed, 1)));
    const bool fits = bytes <= editRoom(edit);
    if (isFirstHalf(typed))
        rules.firstHalf = fits ? FirstHalf::Taken : FirstHalf::Dropped;
    return fits;
}

// The clipboard's text as the box takes a paste: one line's box its first
// line, as EDIT controls paste; as far as there is room, whole characters.
void pasteWithin(HWND edit, bool multiLine)
{
    if (GetWindowLongW(edit, GWL_STYLE) & ES_READONLY)
        return;
    std::wstring pasted;
    if (!OpenClipboard(edit))
        return;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
            pasted = text;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    if (!multiLine)
        pasted = pasted.substr(0, pasted.find_first_of(L"\r\n"));
    // Measured and cut with the game's line ends, put in with the box's.
    const std::wstring plain = withPlainLineEnds(withWindowsLineEnds(pasted));
    const std::size_t fitting = unitsWithin(unitsOf(plain), editRoom(edit));
    if (fitting == 0 && plain.size() > 0)
        return;
    const std::wstring put = withWindowsLineEnds(std::wstring_view(plain).substr(0, fitting));
    SendMessageW(edit, EM_REPLACESEL, TRUE, LPARAM(put.c_str()));
}

LRESULT CALLBACK typingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    auto* rules = reinterpret_cast<TypingRules*>(data);
    if (message == WM_CHAR && wParam >= 0x20 && wParam != 0x7F && !(GetKeyState(VK_CONTROL) & 0x8000)) {
        wchar_t typed = wchar_t(wParam);
        if (rules->digitsOnly && (typed < L'0' || typed > L'9'))
            return 0;
        if (rules->letterCase != LetterCase::AsTyped) {
            wchar_t changed[2] = {typed, 0};
            if (rules->letterCase == LetterCase::Upper)
                CharUpperW(changed);
            else
                CharLowerW(changed);
            wParam = changed[0];
        }
    }
    // Ctrl+A selects the whole text, as in every text field.
    if (message == WM_KEYDOWN && wParam == 'A' && (GetKeyState(VK_CONTROL) & 0x8000)) {
        SendMessageW(window, EM_SETSEL, 0, -1);
        return 0;
    }
    if (message == WM_CHAR && wParam == 0x01)
        return 0;
    const bool puts = message == WM_CHAR &&
        ((wParam >= 0x20 && wParam != 0x7F) || (rules->multiLine && (wParam == L'\r' || wParam == L'\t')));
    if (puts && !(GetWindowLongW(window, GWL_STYLE) & ES_READONLY) && !typedFits(window, *rules, wchar_t(wParam)))
        return 0;
    if (message == WM_PASTE) {
        pasteWithin(window, rules->multiLine);
        return 0;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

DWORD alignmentStyle(TextAlignment alignment)
{
    if (alignment == TextAlignment::Right)
        return ES_RIGHT;
    if (alignment == TextAlignment::Centre)
        return ES_CENTER;
    return ES_LEFT;
}

class EditPeer final : public Win32ControlPeer {
public:
    EditPeer(const ControlStyle& style, ControlListener& listener, HWND parent)
        : Win32ControlPeer(style, listener, makeEdit(style, parent)),
          rules_{style.digitsOnly, style.letterCase, style.shape == ControlShape::EditArea},
          multiLine_(style.shape == ControlShape::EditArea)
    {
        SetWindowSubclass(handle_, typingProc, subclassId, reinterpret_cast<DWORD_PTR>(&rules_));
    }
    ~EditPeer() override { RemoveWindowSubclass(handle_, typingProc, subclassId); }

    void setText(const std::string& utf8) override
    {
        // The runtime gives no more than a box holds; a longer text is cut
        // as a paste would be.
        const std::wstring plain = wideFromUtf8(utf8);
        const std::size_t kept = unitsWithin(unitsOf(plain), mostCaptionBytes);
        quiet_ = true;
        SetWindowTextW(handle_, withWindowsLineEnds(std::wstring_view(plain).substr(0, kept)).c_str());
        quiet_ = false;
    }
    std::string text() const override
    {
        const std::string held = windowText();
        return multiLine_ ? utf8FromWide(withPlainLineEnds(wideFromUtf8(held))) : held;
    }
    void notified(WORD code) override
    {
        switch (code) {
        case EN_CHANGE:
            if (!quiet_) {
                holdWithin();
                report(PeerEvent::Edited);
            }
            break;
        case EN_SETFOCUS: report(PeerEvent::FocusIn); break;
        case EN_KILLFOCUS: report(PeerEvent::FocusOut); break;
        default: break;
        }
    }

private:
    // After a change that came another way than a key or a paste (an input
    // method's word): a text past the bound loses what came last, the
    // characters before the caret, as far as it must.
    void holdWithin()
    {
        const std::wstring text = editText(handle_);
        std::size_t bytes = keptBytesOfEdit(text);
        if (bytes <= mostCaptionBytes)
            return;
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(handle_, EM_GETSEL, WPARAM(&start), LPARAM(&end));
        const std::size_t caret = std::min<std::size_t>(end, text.size());
        std::size_t from = caret;
        while (bytes > mostCaptionBytes && from > 0) {
            const bool pair = from >= 2 && ((text[from - 1] == L'\n' && text[from - 2] == L'\r') ||
                                            (isSecondHalf(text[from - 1]) && isFirstHalf(text[from - 2])));
            const std::size_t units = pair ? 2 : 1;
            bytes -= std::min(bytes, keptBytesOfEdit(std::wstring_view(text).substr(from - units, units)));
            from -= units;
        }
        quiet_ = true;
        SendMessageW(handle_, EM_SETSEL, WPARAM(from), LPARAM(caret));
        SendMessageW(handle_, EM_REPLACESEL, TRUE, LPARAM(L""));
        quiet_ = false;
    }

    static HWND makeEdit(const ControlStyle& style, HWND parent)
    {
        DWORD extended = 0;
        DWORD windowStyle = commonStyle(style) | edgeStyle(style, extended) | alignmentStyle(style.alignment);
        if (style.password)
            windowStyle |= ES_PASSWORD;
        if (style.scrollsSideways)
            windowStyle |= ES_AUTOHSCROLL;
        if (style.shape == ControlShape::EditArea) {
            windowStyle |= ES_MULTILINE | ES_WANTRETURN;
            if (style.scrollsDown)
                windowStyle |= ES_AUTOVSCROLL;
            if (style.verticalScrollBar)
                windowStyle |= WS_VSCROLL;
            if (style.horizontalScrollBar)
                windowStyle |= WS_HSCROLL;
        }
        return makeChild(L"EDIT", windowStyle, extended, parent);
    }
    TypingRules rules_;
    bool multiLine_;
    bool quiet_ = false;
};

// A list box's text is its selected item's: the one with the caret when it
// is selected, else the first selected.
class ListPeer final : public Win32ControlPeer {
public:
    ListPeer(const ControlStyle& style, ControlListener& listener, HWND parent)
        : Win32ControlPeer(style, listener, makeList(style, parent))
    {
    }
    std::string text() const override
    {
        int item = LB_ERR;
        if (style_.selection == Selection::Single) {
            item = int(SendMessageW(handle_, LB_GETCURSEL, 0, 0));
        } else {
            const int caret = int(SendMessageW(handle_, LB_GETCARETINDEX, 0, 0));
            if (caret >= 0 && SendMessageW(handle_, LB_GETSEL, WPARAM(caret), 0) > 0) {
                item = caret;
            } else {
                const int count = int(SendMessageW(handle_, LB_GETCOUNT, 0, 0));
                for (int i = 0; i < count && item == LB_ERR; ++i) {
                    if (SendMessageW(handle_, LB_GETSEL, WPARAM(i), 0) > 0)
                        item = i;
                }
            }
        }
        if (item < 0)
            return {};
        const int length = int(SendMessageW(handle_, LB_GETTEXTLEN, WPARAM(item), 0));
        std::wstring text(std::size_t(std::max(0, length)) + 1, L'\0');
        SendMessageW(handle_, LB_GETTEXT, WPARAM(item), LPARAM(text.data()));
        text.resize(std::size_t(std::max(0, length)));
        return utf8FromWide(text);
    }
    void notified(WORD code) override
    {
        switch (code) {
        case LBN_SELCHANGE: report(PeerEvent::Picked); break;
        case LBN_DBLCLK: report(PeerEvent::DoubleClicked); break;
        case LBN_SETFOCUS: report(PeerEvent::FocusIn); break;
        case LBN_KILLFOCUS: report(PeerEvent::FocusOut); break;
        default: break;
        }
    }

private:
    static HWND makeList(const ControlStyle& style, HWND parent)
    {
        DWORD extended = 0;
        DWORD windowStyle = commonStyle(style) | edgeStyle(style, extended) | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
        if (style.verticalScrollBar)
            windowStyle |= WS_VSCROLL;
        if (style.sorted)
            windowStyle |= LBS_SORT;
        if (style.selection == Selection::Multiple)
            windowStyle |= LBS_MULTIPLESEL;
        else if (style.selection == Selection::Extended)
            windowStyle |= LBS_EXTENDEDSEL;
        return makeChild(L"LISTBOX", windowStyle, extended, parent);
    }
};

// Drop-down and simple combo boxes. A pick by the player is reported
// (CBN_SELCHANGE comes of the player's doing only); a drop-down box's height
// holds its list as it drops.
class ComboPeer final : public Win32ControlPeer {
public:
    ComboPeer(const ControlStyle& style, ControlListener& listener, HWND parent)
        : Win32ControlPeer(style, listener, makeCombo(style, parent))
    {
    }
    void setBounds(int left, int top, int width, int height) override
    {
        bounds_ = {left, top, width, height};
        placed_ = true;
        const int dropped = style_.shape == ControlShape::DropDownCombo ? std::max(0, height) * 8 : std::max(0, height);
        const RECT shown = toDevice(left, top, std::max(0, width), dropped, dpi());
        MoveWindow(handle_, shown.left, shown.top, shown.right - shown.left, shown.bottom - shown.top, TRUE);
    }
    void setText(const std::string& utf8) override
    {
        const std::wstring text = wideFromUtf8(utf8);
        if (style_.shape == ControlShape::DropDownCombo && !style_.editable) {
            const LRESULT item = SendMessageW(handle_, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(text.c_str()));
            SendMessageW(handle_, CB_SETCURSEL, WPARAM(item == CB_ERR ? -1 : item), 0);
            return;
        }
        SetWindowTextW(handle_, text.c_str());
    }
    std::string text() const override { return windowText(); }
    void notified(WORD code) override
    {
        switch (code) {
        case CBN_SELCHANGE: report(PeerEvent::Picked); break;
        case CBN_DBLCLK: report(PeerEvent::DoubleClicked); break;
        case CBN_SETFOCUS: report(PeerEvent::FocusIn); break;
        case CBN_KILLFOCUS: report(PeerEvent::FocusOut); break;
        default: break;
        }
    }

private:
    static HWND makeCombo(const ControlStyle& style, HWND parent)
    {
        DWORD windowStyle = commonStyle(style) | CBS_AUTOHSCROLL;
        if (style.shape == ControlShape::SimpleCombo)
            windowStyle |= CBS_SIMPLE;
        else
            windowStyle |= style.editable ? CBS_DROPDOWN : CBS_DROPDOWNLIST;
        if (style.verticalScrollBar)
            windowStyle |= WS_VSCROLL;
        if (style.sorted)
            windowStyle |= CBS_SORT;
        return makeChild(L"COMBOBOX", windowStyle, 0, parent);
    }
};

// Scroll bars start from 0 to 100 in steps of 1 and 10 until the control
// gives its range and steps. A move that changes nothing (an arrow at the
// end) is none.
class ScrollBarPeer final : public Win32ControlPeer {
public:
    ScrollBarPeer(const ControlStyle& style, ControlListener& listener, HWND parent)
        : Win32ControlPeer(style, listener,
                           makeChild(L"SCROLLBAR", commonStyle(style) | WS_TABSTOP | (style.vertical ? SBS_VERT : SBS_HORZ),
                                     0, parent))
    {
        setScrollRange(0, 100);
    }
    void setScrollRange(int minimum, int maximum) override
    {
        minimum_ = minimum;
        maximum_ = std::max(minimum, maximum);
        SetScrollRange(handle_, SB_CTL, minimum_, maximum_, TRUE);
    }
    void setScrollSteps(int small, int large) override
    {
        small_ = small;
        large_ = large;
    }
    void setTextColor(Rgb) override { }
    void scrolled(WORD code, int track) override
    {
        const int position = GetScrollPos(handle_, SB_CTL);
        int moved = position;
        switch (code) {
        case SB_LINEUP: moved -= small_; break;
        case SB_LINEDOWN: moved += small_; break;
        case SB_PAGEUP: moved -= large_; break;
        case SB_PAGEDOWN: moved += large_; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: moved = track; break;
        case SB_TOP: moved = minimum_; break;
        case SB_BOTTOM: moved = maximum_; break;
        default: return;
        }
        moved = std::clamp(moved, minimum_, maximum_);
        if (moved == position)
            return;
        SetScrollPos(handle_, SB_CTL, moved, TRUE);
        report(PeerEvent::Scrolled);
    }

private:
    int minimum_ = 0;
    int maximum_ = 100;
    int small_ = 1;
    int large_ = 10;
};

// The picture box's window shows a drawing surface, with its own font and
// kept drawings, inside a form.
LRESULT CALLBACK pictureProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

void registerPictureClass()
{
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = pictureProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = pictureClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
}

class PicturePeer final : public Win32ControlPeer {
public:
    PicturePeer(const ControlStyle& style, ControlListener& listener, HWND parent)
        : Win32ControlPeer(style, listener, makePicture(style, parent)), look_(handle_, systemFixedFontDescription())
    {
        surface_ = std::make_unique<DrawingSurface>(surfaceWindowOf(handle_, look_.fontRef()));
    }
    DrawingSurface* surface() override { return surface_.get(); }
    // The picture's own font is its surface's, measured for its cells.
    void setFontAttribute(FontAttribute attribute, int value) override { look_.setFontAttribute(attribute, value); }
    void setFontFace(const std::string& face, int pitchAndFamily) override { look_.setFontFace(face, pitchAndFamily); }
    bool applyFont() override { return look_.applyFont(); }
    void paint(HDC context, const RECT& area) { paintSurface(*surface_, context, area, double(dpi()) / baseDpi); }
    void dpiChanged(int dpi) override
    {
        Win32ControlPeer::dpiChanged(dpi);
        look_.setDpi(dpi);
        InvalidateRect(handle_, nullptr, FALSE);
    }

private:
    static HWND makePicture(const ControlStyle& style, HWND parent)
    {
        registerPictureClass();
        return makeChild(pictureClass, commonStyle(style) | (style.thinBorder ? WS_BORDER : 0), 0, parent);
    }
    ObjectLook look_;
    std::unique_ptr<DrawingSurface> surface_;
};

LRESULT CALLBACK pictureProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC context = BeginPaint(window, &paint);
        if (auto* picture = dynamic_cast<PicturePeer*>(peerOf(window)))
            picture->paint(context, paint.rcPaint);
        EndPaint(window, &paint);
        return 0;
    }
    default: break;
    }
    LRESULT result = 0;
    if (routeControlMessage(message, wParam, lParam, result))
        return result;
    return DefWindowProcW(window, message, wParam, lParam);
}

// The controls that are never seen (the timer, the media player and the
// printer): a hidden child window, with a timer that ticks for the timer.
class HiddenPeer final : public Win32ControlPeer {
public:
    HiddenPeer(const ControlStyle& style, ControlListener& listener, HWND parent)
        : Win32ControlPeer(style, listener, makeChild(L"STATIC", WS_CHILD, 0, parent))
    {
    }
    ~HiddenPeer() override { KillTimer(handle_, timerId); }
    void setTimer(int interval) override
    {
        if (interval > 0)
            SetTimer(handle_, timerId, UINT(interval), tick);
        else
            KillTimer(handle_, timerId);
    }

private:
    static constexpr UINT_PTR timerId = 1;
    static void CALLBACK tick(HWND window, UINT, UINT_PTR, DWORD)
    {
        if (auto* peer = dynamic_cast<HiddenPeer*>(peerOf(window)))
            peer->report(PeerEvent::TimerTick);
    }
};

}  // namespace

std::unique_ptr<ControlPeer> makeControlPeer(const ControlStyle& style, ControlListener& listener, HWND parent)
{
    switch (style.shape) {
    case ControlShape::PushButton: return std::make_unique<PushButtonPeer>(style, listener, parent);
    case ControlShape::OptionButton:
        return std::make_unique<ButtonPeer>(style, listener, makeOptionButton(style, parent));
    case ControlShape::CheckBox: return std::make_unique<ButtonPeer>(style, listener, makeCheckBox(style, parent));
    case ControlShape::BitmapButton: return std::make_unique<BitmapButtonPeer>(style, listener, parent);
    case ControlShape::Frame: return std::make_unique<FramePeer>(style, listener, parent);
    case ControlShape::Label:
    case ControlShape::Item: return std::make_unique<LabelPeer>(style, listener, parent);
    case ControlShape::EditLine:
    case ControlShape::EditArea: return std::make_unique<EditPeer>(style, listener, parent);
    case ControlShape::List: return std::make_unique<ListPeer>(style, listener, parent);
    case ControlShape::DropDownCombo:
    case ControlShape::SimpleCombo: return std::make_unique<ComboPeer>(style, listener, parent);
    case ControlShape::ScrollBar: return std::make_unique<ScrollBarPeer>(style, listener, parent);
    case ControlShape::Picture: return std::make_unique<PicturePeer>(style, listener, parent);
    case ControlShape::Hidden: return std::make_unique<HiddenPeer>(style, listener, parent);
    }
    return nullptr;
}

namespace {

// A combo box's line is a window of the box.
Win32ControlPeer* peerOrHolderOf(HWND window)
{
    if (Win32ControlPeer* peer = peerOf(window))
        return peer;
    return window ? peerOf(GetParent(window)) : nullptr;
}

}  // namespace

bool routeControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message) {
    case WM_COMMAND:
        if (Win32ControlPeer* peer = lParam ? peerOf(HWND(lParam)) : nullptr) {
            peer->notified(HIWORD(wParam));
            result = 0;
            return true;
        }
        return false;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (Win32ControlPeer* peer = item && item->CtlType == ODT_BUTTON ? peerOf(item->hwndItem) : nullptr) {
            if (peer->drawn(*item)) {
                result = TRUE;
                return true;
            }
        }
        return false;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (Win32ControlPeer* peer = lParam ? peerOf(HWND(lParam)) : nullptr) {
            SCROLLINFO info{};
            info.cbSize = sizeof info;
            info.fMask = SIF_TRACKPOS;
            GetScrollInfo(HWND(lParam), SB_CTL, &info);
            peer->scrolled(LOWORD(wParam), info.nTrackPos);
            result = 0;
            return true;
        }
        return false;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSCROLLBAR:
        if (Win32ControlPeer* peer = peerOrHolderOf(HWND(lParam))) {
            if (HBRUSH brush = peer->colors(HDC(wParam))) {
                result = LRESULT(brush);
                return true;
            }
        }
        return false;
    case WM_SETCURSOR:
        if (Win32ControlPeer* peer = peerOrHolderOf(HWND(wParam)); peer && peer->cursor() && LOWORD(lParam) == HTCLIENT) {
            SetCursor(peer->cursor());
            result = TRUE;
            return true;
        }
        return false;
    default: return false;
    }
}

}  // namespace minaris::win32
