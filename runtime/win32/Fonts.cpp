#include "runtime/win32/Fonts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "runtime/Resources.h"
#include "runtime/win32/Dpi.h"
#include "runtime/win32/IconDirectory.h"
#include "runtime/win32/TextSpacing.h"
#include "runtime/win32/WideText.h"

namespace minaris::win32 {

namespace {

// The faces that stand for a proportional Japanese face and a fixed one, in
// the order they are looked for: Windows' own, then the IPA fonts that Wine
// finds on a Linux system.
const std::vector<std::wstring> proportionalFaces = {L"ＭＳ Ｐゴシック", L"MS PGothic", L"IPAPGothic", L"IPA Pゴシック"};
const std::vector<std::wstring> fixedFaces = {L"ＭＳ ゴシック", L"MS Gothic", L"IPAGothic", L"IPAゴシック"};

// The faces that the forms name, with the faces that stand for them. The
// raster faces (FixedSys, Terminal) have one size only, and a form sets its
// own: a scalable fixed face stands for them wherever they are installed.
struct StandIns {
    std::wstring face;
    bool raster;
    const std::vector<std::wstring>* faces;
};
const StandIns standIns[] = {
    {L"ＭＳ Ｐゴシック", false, &proportionalFaces}, {L"MS PGothic", false, &proportionalFaces},
    {L"ＤＨＰ平成ゴシックW5", false, &proportionalFaces}, {L"MS UI Gothic", false, &proportionalFaces},
    {L"IPAPGothic", false, &proportionalFaces},    {L"ＭＳ ゴシック", false, &fixedFaces},
    {L"MS Gothic", false, &fixedFaces},           {L"IPAGothic", false, &fixedFaces},
    {L"FixedSys", true, &fixedFaces},             {L"Terminal", true, &fixedFaces},
};

int CALLBACK noteFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found)
{
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

// Whether GDI has a face of that name, asked once a name.
bool faceInstalled(const std::wstring& face)
{
    static std::map<std::wstring, bool> known;
    auto it = known.find(face);
    if (it != known.end())
        return it->second;
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, noteFace, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    known.emplace(face, found);
    return found;
}

bool sameFace(const std::wstring& a, const std::wstring& b)
{
    return a.size() == b.size() && CompareStringOrdinal(a.data(), int(a.size()), b.data(), int(b.size()), TRUE) == CSTR_EQUAL;
}

HDC measuringContext()
{
    static HDC context = CreateCompatibleDC(nullptr);
    return context;
}

// Lines whose width the main form's layout relies on, each in the face it is
// described in: set at the size given, the line spans at most, or at least,
// so many pixels. IPA P Gothic sets both wider than the faces it stands for,
// so a face's stand-in is narrowed (a font's average width, lfWidth) by the
// proportion that brings its line to its width.
enum class Bound { AtMost, AtLeast };
struct LineWidth {
    std::vector<std::wstring> faces;
    std::wstring line;
    int points;
    int pixels;
    Bound bound;
};

const LineWidth lineWidths[] = {
    // The title, date included, on its one line of 187 pixels.
    {{L"ＭＳ Ｐゴシック", L"MS PGothic"}, L"ミナリス　2003/02/10", 16, 187, Bound::AtMost},
    // The row of positions: two blanks and a digit every 22 pixels, the
    // pitch of the strokes that hang below it; a pitch below 22 would move
    // its first digit further off, so the pitch is at least 22.
    {{L"ＤＨＰ平成ゴシックW5"}, L"  2  3  4  5  6  7  8  9", 16, 8 * 22, Bound::AtLeast},
};

// The narrowest a stand-in is made: further than this the face would no
// longer read as itself.
constexpr int narrowestStretch = 50;

int naturalAverageWidth(const LOGFONTW& font)
{
    LOGFONTW natural = font;
    natural.lfWidth = 0;
    const FontHandle made(natural);
    HDC dc = measuringContext();
    HGDIOBJ old = SelectObject(dc, made.get());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    return int(metrics.tmAveCharWidth);
}

LOGFONTW stretched(LOGFONTW font, int stretch)
{
    font.lfWidth = stretch == 100 ? 0 : std::max(1, int(naturalAverageWidth(font) * stretch / 100.0 + 0.5));
    return font;
}

int span(const LOGFONTW& font, const std::wstring& line)
{
    const FontHandle made(font);
    HDC dc = measuringContext();
    HGDIOBJ old = SelectObject(dc, made.get());
    SIZE size{};
    GetTextExtentPoint32W(dc, line.data(), int(line.size()), &size);
    SelectObject(dc, old);
    return int(size.cx);
}

int fittedStretch(const LineWidth& width, const std::wstring& standIn)
{
    LOGFONTW font{};
    font.lfHeight = -controlFontPixels(width.points);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = SHIFTJIS_CHARSET;
    font.lfOutPrecision = OUT_TT_PRECIS;
    standIn.copy(font.lfFaceName, LF_FACESIZE - 1);
    const int natural = span(font, width.line);
    if (natural <= width.pixels || natural <= 0)
        return 100;
    // A pitch is kept by placing each glyph (TextSpacing.h): the stretch is
    // the one that brings the line to its width, as a fractional-width font
    // would be narrowed, and GDI's nearest average width only shapes the
    // glyphs.
    if (width.bound == Bound::AtLeast)
        return std::clamp(int(std::ceil(100.0 * width.pixels / natural)), narrowestStretch, 100);
    // GDI narrows a face by whole pixels of its average width, steps far
    // coarser than a stretch in per cent: the widest of the widths it can
    // make that brings the line within its width. A line that must fit never
    // goes beyond it, as it would break.
    const int average = naturalAverageWidth(font);
    for (int narrowed = average - 1; narrowed >= 1 && narrowed * 100 >= average * narrowestStretch; --narrowed) {
        LOGFONTW trial = font;
        trial.lfWidth = narrowed;
        if (span(trial, width.line) <= width.pixels)
            return int(std::lround(100.0 * narrowed / average));
    }
    return 100;
}

// Whether a described face's line is a pitch, whose glyphs are placed.
bool fittedToPitch(const std::wstring& described)
{
    for (const LineWidth& width : lineWidths) {
        if (std::any_of(width.faces.begin(), width.faces.end(),
                        [&](const std::wstring& face) { return sameFace(face, described); }))
            return width.bound == Bound::AtLeast;
    }
    return false;
}

// The stretch of a described face's stand-in, found once a face; 100 for a
// face that is installed or has no line to fit.
int standInStretch(const std::wstring& described)
{
    static std::map<std::wstring, int> fitted;
    auto it = fitted.find(described);
    if (it != fitted.end())
        return it->second;
    int stretch = 100;
    for (const LineWidth& width : lineWidths) {
        if (std::none_of(width.faces.begin(), width.faces.end(),
                         [&](const std::wstring& face) { return sameFace(face, described); }))
            continue;
        if (!faceInstalled(described))
            stretch = fittedStretch(width, installedFace(utf8FromWide(described)));
        break;
    }
    fitted.emplace(described, stretch);
    return stretch;
}

}  // namespace

std::wstring installedFace(const std::string& described)
{
    const std::wstring face = wideFromUtf8(described);
    for (const StandIns& known : standIns) {
        if (!sameFace(known.face, face))
            continue;
        if (!known.raster && faceInstalled(face))
            return face;
        for (const std::wstring& standIn : *known.faces) {
            if (faceInstalled(standIn))
                return standIn;
        }
        return face;
    }
    return face;
}

LOGFONTW logFontOf(const FontDescription& description)
{
    LOGFONTW font{};
    // A negative height is the glyphs' height without the line's leading:
    // the pixel size as the description means it.
    font.lfHeight = -std::max(1, description.pixelSize);
    font.lfWeight = description.bold ? FW_BOLD : FW_NORMAL;
    font.lfItalic = description.italic;
    font.lfUnderline = description.underline;
    font.lfStrikeOut = description.strikeout;
    font.lfCharSet = BYTE(description.characterSet);
    font.lfOutPrecision = OUT_TT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = BYTE(description.pitchAndFamily);
    installedFace(description.face).copy(font.lfFaceName, LF_FACESIZE - 1);
    return font;
}

FontHandle fontFittingLine(HFONT font, const std::wstring& text, int width, UINT format)
{
    if (!font || text.empty() || width <= 0 || text.find_first_of(L"\r\n") != std::wstring::npos ||
        text.size() > std::size_t(width))
        return {};
    HDC dc = measuringContext();
    // The width of the text as the label lays it out, and whether in one line.
    const auto laidOut = [&](HFONT in, bool* oneLine) {
        HGDIOBJ old = SelectObject(dc, in);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        RECT bounds{0, 0, width, 0};
        const int height = DrawTextW(dc, text.c_str(), int(text.size()), &bounds, format | DT_CALCRECT);
        SelectObject(dc, old);
        if (oneLine)
            *oneLine = height < metrics.tmHeight * 3 / 2;
        return std::pair<int, int>(int(bounds.right - bounds.left), int(metrics.tmAveCharWidth));
    };
    bool oneLine = false;
    const auto [natural, average] = laidOut(font, &oneLine);
    if (!oneLine || natural <= width || natural * narrowestFit > width * 100 || average <= 0)
        return {};
    LOGFONTW condensed{};
    if (GetObjectW(font, sizeof condensed, &condensed) != sizeof condensed)
        return {};
    // The average width asked for, a pixel narrower at each step while the
    // line still runs past the label.
    const int narrowest = std::max(1, (average * narrowestFit + 99) / 100);
    for (int asked = std::min(average - 1, average * width / natural); asked >= narrowest; --asked) {
        condensed.lfWidth = asked;
        FontHandle made(condensed);
        if (made.get() && laidOut(made.get(), nullptr).first <= width)
            return made;
    }
    return {};
}

int GdiFontMeasure::advance(std::string_view utf8) const
{
    const std::wstring text = wideFromUtf8(utf8);
    HDC dc = measuringContext();
    HGDIOBJ old = SelectObject(dc, font_ ? font_ : GetStockObject(DEFAULT_GUI_FONT));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.data(), int(text.size()), &size);
    SelectObject(dc, old);
    return int(size.cx);
}

int GdiFontMeasure::lineHeight() const
{
    HDC dc = measuringContext();
    HGDIOBJ old = SelectObject(dc, font_ ? font_ : GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    return int(metrics.tmHeight);
}

namespace {

// The font a look shows: the stand-in narrowed as its face asks; one that is
// narrowed for a pitch is noted, so that its glyphs are placed.
FontHandle lookFont(const LOGFONTW& shown, const std::wstring& described)
{
    const int stretch = standInStretch(described);
    FontHandle made(stretched(shown, stretch));
    if (stretch != 100 && fittedToPitch(described))
        notePlacedFont(made.get(), shown, stretch / 100.0);
    return made;
}

// A font of the form's pixels at a dpi: its height and any width scaled.
LOGFONTW atDpi(LOGFONTW font, int dpi)
{
    font.lfHeight = toDevice(font.lfHeight, dpi);
    font.lfWidth = toDevice(font.lfWidth, dpi);
    return font;
}

}  // namespace

ObjectLook::ObjectLook(HWND window, const FontDescription& start)
    : window_(window), shown_(logFontOf(start)), described_(wideFromUtf8(start.face)), builtDescribed_(described_),
      dpi_(window ? dpiOf(window) : baseDpi)
{
    makeFonts(false);
}

ObjectLook::~ObjectLook()
{
    forgetPlacedFont(font_.get());
    forgetPlacedFont(measuredFont_.get());
}

void ObjectLook::makeFonts(bool show)
{
    // The old fonts go only once the window no longer uses them.
    FontHandle made = lookFont(atDpi(shown_, dpi_), described_);
    FontHandle measured = dpi_ == baseDpi ? FontHandle() : lookFont(shown_, described_);
    if (window_ && show)
        SendMessageW(window_, WM_SETFONT, WPARAM(made.get()), TRUE);
    forgetPlacedFont(font_.get());
    forgetPlacedFont(measuredFont_.get());
    font_ = std::move(made);
    measuredFont_ = std::move(measured);
    handle_ = font_.get();
    measured_ = measuredFont_.get() ? measuredFont_.get() : handle_;
}

void ObjectLook::setWindow(HWND window)
{
    window_ = window;
    const int dpi = window ? dpiOf(window) : baseDpi;
    if (dpi != dpi_)
        setDpi(dpi);
}

void ObjectLook::setDpi(int dpi)
{
    dpi_ = dpi;
    makeFonts(true);
}

LOGFONTW& ObjectLook::built()
{
    if (!built_) {
        built_ = shown_;
        builtDescribed_ = described_;
    }
    return *built_;
}

void ObjectLook::setFontAttribute(FontAttribute attribute, int value)
{
    LOGFONTW& font = built();
    switch (attribute) {
    case FontAttribute::Size: font.lfHeight = -std::max(1, value); break;
    case FontAttribute::Bold: font.lfWeight = value ? FW_BOLD : FW_NORMAL; break;
    case FontAttribute::Italic: font.lfItalic = value != 0; break;
    case FontAttribute::Underline: font.lfUnderline = value != 0; break;
    case FontAttribute::Strikeout: font.lfStrikeOut = value != 0; break;
    }
}

void ObjectLook::setFontFace(const std::string& face, int pitchAndFamily)
{
    LOGFONTW& font = built();
    std::fill(std::begin(font.lfFaceName), std::end(font.lfFaceName), L'\0');
    installedFace(face).copy(font.lfFaceName, LF_FACESIZE - 1);
    font.lfPitchAndFamily = BYTE(pitchAndFamily);
    builtDescribed_ = wideFromUtf8(face);
}

bool ObjectLook::applyFont()
{
    if (!built_)
        return false;
    shown_ = *built_;
    built_.reset();
    described_ = builtDescribed_;
    makeFonts(true);
    return true;
}

void ObjectLook::setCursor(CursorShape shape)
{
    static const LPCWSTR cursors[] = {
        IDC_ARROW,  IDC_IBEAM,  IDC_WAIT,    IDC_CROSS, IDC_UPARROW,   IDC_SIZENWSE, IDC_SIZENESW,
        IDC_SIZEWE, IDC_SIZENS, IDC_SIZEALL, IDC_NO,    IDC_HAND,      IDC_APPSTARTING, IDC_HELP,
    };
    cursor_ = LoadCursorW(nullptr, cursors[std::size_t(shape)]);
}

bool ObjectLook::setCursorImage(const Resource& cursor)
{
    const std::optional<DirectoryImage> first = firstDirectoryImage(cursor);
    if (!first)
        return false;
    // CreateIconFromResourceEx takes a cursor's hot spot before its image.
    std::vector<unsigned char> image(4 + first->size);
    std::copy(first->entry + 4, first->entry + 8, image.begin());
    std::copy(first->data, first->data + first->size, image.begin() + 4);
    HCURSOR made = HCURSOR(CreateIconFromResourceEx(image.data(), DWORD(image.size()), FALSE, 0x00030000, 0, 0, 0));
    if (!made)
        return false;
    if (ownCursor_)
        DestroyCursor(ownCursor_);
    ownCursor_ = made;
    cursor_ = made;
    return true;
}

}  // namespace minaris::win32
