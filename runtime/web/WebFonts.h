#pragma once
// Fonts on the page: the Windows faces that descriptions name stand for the
// IPA faces that the page serves (or the system has), set as CSS fonts;
// widths measured on a canvas. The faces whose lines the main form's layout
// relies on are narrowed by the horizontal stretch that brings each line to
// its width, as on the desktop.
#include <optional>
#include <string>

#include "runtime/drawing/FontDescription.h"
#include "runtime/platform/FontMeasure.h"
#include "runtime/platform/ObjectPeer.h"

namespace minaris {

// The CSS font of a description: style, weight, size and the stand-in's
// families.
std::string cssFont(const FontDescription& font);
// The stretch, in percent, that the stand-in for the described face is
// drawn with.
int standInStretch(const std::string& face);
// Loads the faces that stand in for the described ones, before the first
// measure.
void loadStandInFaces();

// A font as a page element shows it, measured as the canvas sets it.
class WebFontMeasure final : public platform::FontMeasure {
public:
    explicit WebFontMeasure(const FontDescription& font) { set(font); }
    void set(const FontDescription& font);
    int advance(std::string_view utf8) const override;
    int lineHeight() const override { return lineHeight_; }

private:
    std::string css_;
    int stretch_ = 100;
    int lineHeight_ = 16;
};

// What an element shows of its object's font tags and cursor: the font built
// from the tags up to applyFont(), then set on the element (`id`, 0 for the
// form's window).
class WebLook {
public:
    WebLook(int id, const FontDescription& start) : id_(id), font_(start), measure_(start) { }

    void setFontAttribute(FontAttribute attribute, int value);
    void setFontFace(const std::string& face, int pitchAndFamily);
    bool applyFont();
    void setCursor(CursorShape shape);
    // Sets the font that the element starts with.
    void showFont();

    const FontDescription& font() const { return font_; }
    const WebFontMeasure& measure() const { return measure_; }
    void setId(int id) { id_ = id; }

private:
    FontDescription& built();

    int id_;
    FontDescription font_;
    std::optional<FontDescription> built_;
    WebFontMeasure measure_;
};

}  // namespace minaris
