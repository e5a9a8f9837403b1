#include "runtime/win32/TextSpacing.h"

#include <commctrl.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>

namespace minaris::win32 {

namespace {

constexpr UINT_PTR placingId = 0x6C61;  // a subclass id of its own

struct PlacedFont {
    LOGFONTW narrowed;
    LOGFONTW natural;
    double scale;
};

std::map<HFONT, PlacedFont>& placedFonts()
{
    static std::map<HFONT, PlacedFont> fonts;
    return fonts;
}

bool sameLogFont(const LOGFONTW& a, const LOGFONTW& b)
{
    return a.lfHeight == b.lfHeight && a.lfWidth == b.lfWidth && a.lfWeight == b.lfWeight &&
           a.lfItalic == b.lfItalic && a.lfCharSet == b.lfCharSet &&
           std::wcsncmp(a.lfFaceName, b.lfFaceName, LF_FACESIZE) == 0;
}

// The font noted for a handle, if the handle is still that font (a handle
// that went may come back as another font).
const PlacedFont* placedFont(HFONT font)
{
    const auto found = placedFonts().find(font);
    if (found == placedFonts().end())
        return nullptr;
    LOGFONTW now{};
    if (!GetObjectW(font, sizeof now, &now) || !sameLogFont(now, found->second.narrowed))
        return nullptr;
    return &found->second;
}

// The label's one line, when it is drawn with placed glyphs: enabled, in a
// noted font, with no line break and no mnemonic to underline.
bool placedLine(HWND label, std::wstring& line, HFONT& font)
{
    if (!IsWindowEnabled(label))
        return false;
    font = HFONT(SendMessageW(label, WM_GETFONT, 0, 0));
    if (!font || !placedFont(font))
        return false;
    const int length = GetWindowTextLengthW(label);
    line.assign(std::size_t(length) + 1, L'\0');
    line.resize(std::size_t(GetWindowTextW(label, line.data(), length + 1)));
    const LONG_PTR style = GetWindowLongPtrW(label, GWL_STYLE);
    if (line.find_first_of(L"\r\n\t") != std::wstring::npos)
        return false;
    if (!(style & SS_NOPREFIX) && line.find(L'&') != std::wstring::npos)
        return false;
    return true;
}

void paintPlaced(HWND label, HDC dc, const std::wstring& line, const std::vector<double>& positions, HFONT font)
{
    RECT client{};
    GetClientRect(label, &client);
    // The colours as the label's parent gives them to the system's drawing.
    HBRUSH back = HBRUSH(SendMessageW(GetParent(label), WM_CTLCOLORSTATIC, WPARAM(dc), LPARAM(label)));
    FillRect(dc, &client, back ? back : GetSysColorBrush(COLOR_BTNFACE));
    const double width = positions.empty() ? 0 : positions.back();
    double start = 0;
    switch (GetWindowLongPtrW(label, GWL_STYLE) & SS_TYPEMASK) {
    case SS_CENTER: start = (client.right - width) / 2; break;
    case SS_RIGHT: start = client.right - width; break;
    default: break;
    }
    std::vector<INT> distances(line.size());
    const int first = int(std::lround(start));
    int at = first;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const int next = int(std::lround(start + positions[i + 1]));
        distances[i] = next - at;
        at = next;
    }
    HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    ExtTextOutW(dc, first, 0, ETO_CLIPPED, &client, line.data(), UINT(line.size()), distances.data());
    SelectObject(dc, old);
}

LRESULT CALLBACK placingProc(HWND label, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message != WM_PAINT && message != WM_PRINTCLIENT) {
        const LRESULT result = DefSubclassProc(label, message, wParam, lParam);
        // The system draws a new text, font or state at once, not in
        // WM_PAINT: the label is drawn again.
        if (message == WM_SETTEXT || message == WM_SETFONT || message == WM_ENABLE)
            InvalidateRect(label, nullptr, FALSE);
        return result;
    }
    std::wstring line;
    HFONT font = nullptr;
    if (placedLine(label, line, font)) {
        RECT client{};
        GetClientRect(label, &client);
        const std::vector<double> positions = exactPositions(font, line);
        // A line that does not fit is drawn as the system draws it.
        if (!positions.empty() && positions.back() <= client.right) {
            if (message == WM_PRINTCLIENT) {
                paintPlaced(label, HDC(wParam), line, positions, font);
            } else {
                PAINTSTRUCT paint;
                HDC dc = BeginPaint(label, &paint);
                paintPlaced(label, dc, line, positions, font);
                EndPaint(label, &paint);
            }
            return 0;
        }
    }
    return DefSubclassProc(label, message, wParam, lParam);
}

}  // namespace

void notePlacedFont(HFONT font, const LOGFONTW& natural, double scale)
{
    LOGFONTW narrowed{};
    if (!font || !GetObjectW(font, sizeof narrowed, &narrowed))
        return;
    placedFonts()[font] = PlacedFont{narrowed, natural, scale};
}

void forgetPlacedFont(HFONT font) { placedFonts().erase(font); }

std::vector<double> exactPositions(HFONT font, std::wstring_view line)
{
    const PlacedFont* placed = placedFont(font);
    if (!placed)
        return {};
    std::vector<double> positions(line.size() + 1, 0.0);
    if (line.empty())
        return positions;
    // The natural font's running extents: where each glyph ends.
    HFONT natural = CreateFontIndirectW(&placed->natural);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, natural);
    std::vector<INT> ends(line.size());
    SIZE size{};
    const bool measured =
        GetTextExtentExPointW(dc, line.data(), int(line.size()), 0, nullptr, ends.data(), &size) != 0;
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(natural);
    if (!measured)
        return {};
    for (std::size_t i = 0; i < line.size(); ++i)
        positions[i + 1] = ends[i] * placed->scale;
    return positions;
}

void placeLabelGlyphs(HWND label) { SetWindowSubclass(label, placingProc, placingId, 0); }

void stopPlacingLabelGlyphs(HWND label) { RemoveWindowSubclass(label, placingProc, placingId); }

}  // namespace minaris::win32
