#pragma once
// Fonts with GDI: the face a description names, or the installed face that
// stands for it (under Wine the IPA fonts stand for ＭＳ Ｐゴシック and ＭＳ
// ゴシック); the font that a window's or control's font tags build up; and the
// measure of text in it.
#include <windows.h>

#include <optional>
#include <string>

#include "runtime/drawing/FontDescription.h"
#include "runtime/platform/FontMeasure.h"
#include "runtime/platform/ObjectPeer.h"

namespace minaris::win32 {

// The face of that name when it is installed, else the first installed face
// of those that stand for it.
std::wstring installedFace(const std::string& described);

LOGFONTW logFontOf(const FontDescription& description);

// An owned GDI font.
class FontHandle {
public:
    FontHandle() = default;
    explicit FontHandle(const LOGFONTW& font) : handle_(CreateFontIndirectW(&font)) { }
    ~FontHandle() { reset(); }
    FontHandle(FontHandle&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    FontHandle& operator=(FontHandle&& other) noexcept
    {
        if (this != &other) {
            reset();
            handle_ = other.handle_;
            other.handle_ = nullptr;
        }
        return *this;
    }
    HFONT get() const { return handle_; }

private:
    void reset()
    {
        if (handle_)
            DeleteObject(handle_);
        handle_ = nullptr;
    }
    HFONT handle_ = nullptr;
};

// The narrowest a label's line is condensed to, in percent of its width.
constexpr int narrowestFit = 70;

// The font that a label's text of one line, a little wider than the label,
// fits in: the label's font condensed horizontally (a narrower lfWidth) just
// enough. No font when the text fits as it is, lays out in several lines,
// or would need condensing past the narrowest fit: the text is then drawn
// in the label's own font, clipped as ever. The format is DrawText's, as the
// label draws with it.
FontHandle fontFittingLine(HFONT font, const std::wstring& text, int width, UINT format);

// A font as it is measured: the advance of a text and the height of a line,
// through GetTextExtentPoint32W and the font's metrics.
class GdiFontMeasure final : public platform::FontMeasure {
public:
    explicit GdiFontMeasure(const HFONT& font) : font_(font) { }
    int advance(std::string_view utf8) const override;
    int lineHeight() const override;

private:
    const HFONT& font_;  // the object's current font, which may change
};

// The font and cursor of a window or control: the font tags build a font
// that starts as the one shown, and applyFont() shows it (WM_SETFONT). The
// font is described in the form's pixels; the window shows it at its dpi,
// and text is measured in it as described, so that the form lays out the
// same at any scale.
class ObjectLook {
public:
    ObjectLook(HWND window, const FontDescription& start);
    ~ObjectLook();
    ObjectLook(const ObjectLook&) = delete;
    ObjectLook& operator=(const ObjectLook&) = delete;

    void setFontAttribute(FontAttribute attribute, int value);
    void setFontFace(const std::string& face, int pitchAndFamily);
    bool applyFont();
    void setCursor(CursorShape shape);
    bool setCursorImage(const struct Resource& cursor);

    // The font shown, at the window's dpi.
    HFONT font() const { return handle_; }
    // The font as described, at 96 dpi, that text is measured in.
    const HFONT& fontRef() const { return measured_; }
    // The cursor that the object asked for, or nullptr for the class's own.
    HCURSOR cursor() const { return cursor_; }
    void setWindow(HWND window);
    // The window's dpi changed: the font made again at the new one, and
    // shown.
    void setDpi(int dpi);
    int dpi() const { return dpi_; }

private:
    LOGFONTW& built();
    void makeFonts(bool show);

    HWND window_;
    LOGFONTW shown_{};
    std::optional<LOGFONTW> built_;
    // The faces as described, whose stand-ins may be narrowed.
    std::wstring described_;
    std::wstring builtDescribed_;
    int dpi_;
    FontHandle font_;
    HFONT handle_ = nullptr;
    FontHandle measuredFont_;  // only at a dpi other than 96
    HFONT measured_ = nullptr;
    HCURSOR cursor_ = nullptr;
    HCURSOR ownCursor_ = nullptr;
};

}  // namespace minaris::win32
