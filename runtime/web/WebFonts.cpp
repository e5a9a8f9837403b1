#include "runtime/web/WebFonts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "runtime/web/Page.h"

namespace minaris {

namespace {

// The site's fonts, as the build names their families, then the system's
// IPA faces, of the same design.
const char* const proportionalFamilies =
    "\"" MINARIS_WEB_FONT_PGOTHIC "\", \"IPAPGothic\", \"IPA Pゴシック\", sans-serif";
const char* const fixedFamilies = "\"" MINARIS_WEB_FONT_GOTHIC "\", \"IPAGothic\", \"IPAゴシック\", monospace";

bool isFixedFace(const std::string& face)
{
    for (const char* fixed : {"ＭＳ ゴシック", "FixedSys", "MS Gothic", "Terminal", "IPAGothic"}) {
        if (face == fixed)
            return true;
    }
    return false;
}

bool isProportionalFace(const std::string& face)
{
    for (const char* proportional : {"ＭＳ Ｐゴシック", "ＤＨＰ平成ゴシックW5", "MS PGothic", "MS UI Gothic", "IPAPGothic"}) {
        if (face == proportional)
            return true;
    }
    return false;
}

std::string familiesFor(const FontDescription& font)
{
    if (isFixedFace(font.face))
        return fixedFamilies;
    if (isProportionalFace(font.face))
        return proportionalFamilies;
    // A face of no mapping: itself where the system has it, else the
    // Japanese face of its pitch.
    const std::string fallback =
        font.pitch() == FontDescription::FixedPitch ? fixedFamilies : proportionalFamilies;
    return "\"" + font.face + "\", " + fallback;
}

// Lines whose width the main form's layout relies on, each in the face it is
// described in: set at the size given, the line spans at most, or at least,
// so many pixels (see the desktop's fonts for why).
enum class Bound { AtMost, AtLeast };
struct LineWidth {
    // The first is the face that is measured; the others share its stretch.
    std::vector<std::string> faces;
    std::string line;
    int points;
    double pixels;
    Bound bound;
};

const std::vector<LineWidth>& lineWidths()
{
    static const std::vector<LineWidth> widths = {
        {{"ＭＳ Ｐゴシック", "MS PGothic"}, "ミナリス　2003/02/10", 16, 187, Bound::AtMost},
        {{"ＤＨＰ平成ゴシックW5"}, "  2  3  4  5  6  7  8  9", 16, 8 * 22, Bound::AtLeast},
    };
    return widths;
}

constexpr int narrowestStretch = 50;

int fittedStretch(const LineWidth& width)
{
    FontDescription font;
    font.face = width.faces.front();
    font.pixelSize = controlFontPixels(width.points);
    const double natural = page::advance(cssFont(font), width.line);
    // Lines are only narrowed, never widened past 100.
    if (natural <= width.pixels || natural <= 0)
        return 100;
    // A stretch on the page is an exact scale of the advance.
    const double proportion = 100 * width.pixels / natural;
    // Rounds to the side that keeps the bound: 200 natural pixels against at most 187 is 93.5, so
    // 93, or 186 pixels; 190 against at least 176 is 92.6, so 93, or 176.7 pixels.
    const int stretch = width.bound == Bound::AtMost ? int(std::floor(proportion)) : int(std::ceil(proportion));
    return std::clamp(stretch, narrowestStretch, 100);
}

}  // namespace

std::string cssFont(const FontDescription& font)
{
    std::string css;
    if (font.italic)
        css += "italic ";
    if (font.bold)
        css += "bold ";
    // The CSS shorthand wants style and weight ahead of the size and the families last. Underline
    // and strikeout have no place in it, so showFont passes them on separately.
    css += std::to_string(std::max(1, font.pixelSize)) + "px " + familiesFor(font);
    return css;
}

int standInStretch(const std::string& face)
{
    static std::map<std::string, int> fitted;
    auto it = fitted.find(face);
    if (it != fitted.end())
        return it->second;
    int stretch = 100;
    for (const LineWidth& width : lineWidths()) {
        if (std::find(width.faces.begin(), width.faces.end(), face) != width.faces.end())
            stretch = fittedStretch(width);
    }
    // Faces without a line of their own are remembered too, at 100.
    fitted.emplace(face, stretch);
    return stretch;
}

void loadStandInFaces()
{
    // The size is there because the shorthand is not valid without one.
    page::loadFont(std::string("16px ") + proportionalFamilies);
    page::loadFont(std::string("16px ") + fixedFamilies);
}

void WebFontMeasure::set(const FontDescription& font)
{
    css_ = cssFont(font);
    stretch_ = standInStretch(font.face);
    lineHeight_ = std::max(1, page::lineHeight(css_));
}

int WebFontMeasure::advance(std::string_view utf8) const
{
    // Rounded once for the whole text, so the widths of its pieces need not add up to it. 200 at a
    // stretch of 93 gives 186.
    return int(std::lround(page::advance(css_, std::string(utf8)) * stretch_ / 100.0));
}

FontDescription& WebLook::built()
{
    // The first change after an applyFont starts from the current font, so attributes that are not
    // set keep their values.
    if (!built_)
        built_ = font_;
    return *built_;
}

void WebLook::setFontAttribute(FontAttribute attribute, int value)
{
    FontDescription& font = built();
    switch (attribute) {
    case FontAttribute::Size: font.pixelSize = std::max(1, value); break;
    case FontAttribute::Bold: font.bold = value != 0; break;
    case FontAttribute::Italic: font.italic = value != 0; break;
    case FontAttribute::Underline: font.underline = value != 0; break;
    case FontAttribute::Strikeout: font.strikeout = value != 0; break;
    }
}

void WebLook::setFontFace(const std::string& face, int pitchAndFamily)
{
    FontDescription& font = built();
    font.face = face;
    font.pitchAndFamily = pitchAndFamily;
}

bool WebLook::applyFont()
{
    // Nothing was set since the last call. Setting a value that was already there still counts as
    // a change and gives true.
    if (!built_)
        return false;
    font_ = *built_;
    built_.reset();
    showFont();
    return true;
}

void WebLook::showFont()
{
    // Measure and element are set from the same font and stretch, so that widths asked for match
    // what is drawn.
    measure_.set(font_);
    page::setFont(id_, cssFont(font_), standInStretch(font_.face), font_.underline, font_.strikeout);
}

void WebLook::setCursor(CursorShape shape)
{
    // Indexed by the shape's value, so the names must stay in the order of CursorShape; a value
    // past the end shows the default.
    static const char* const names[] = {"default",    "text",       "wait",        "crosshair", "n-resize",
                                        "nwse-resize", "nesw-resize", "ew-resize",  "ns-resize", "move",
                                        "not-allowed", "pointer",    "progress",    "help"};
    const auto index = std::size_t(shape);
    page::setCursor(id_, index < std::size(names) ? names[index] : "default");
}

}  // namespace minaris
