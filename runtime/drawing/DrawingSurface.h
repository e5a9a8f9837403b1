#pragma once
// What a form and a picture box draw on: the scale mode that their numbers are
// read in, the two palettes and the colours chosen from them, the font's
// character cell, the text screen of scale mode 0, and what has been drawn,
// kept so that the window can be repainted from it.
//
// The platform puts the pixels down and shows them (runtime/platform/
// DrawingTarget.h); what is drawn where, in which colour, kept how and for
// how long is decided here.
#include <memory>
#include <vector>

#include "runtime/drawing/Colors.h"
#include "runtime/drawing/ScaleModes.h"
#include "runtime/platform/DrawingTarget.h"
#include "runtime/text/Text.h"

namespace minaris {

class DrawingSurface {
public:
    // The window whose font gives the cell size and which is repainted when
    // something is drawn.
    explicit DrawingSurface(std::unique_ptr<platform::SurfaceWindow> window);
    ~DrawingSurface();
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    void setScaleMode(int mode);
    int scaleMode() const { return scaleMode_; }
    // A value in the surface's units as pixels.
    int toPixels(double value, Axis axis) const;

    // Indexes into the palettes. The text colour goes through the text
    // attribute: with attribute 4 or 5 the indexes 0 to 7 select the bright
    // half of the text palette; with 0 or 1 an index of the bright half is kept
    // as one of the dark half and the attribute becomes 1. Bit 0 of the
    // attribute makes text reverse.
    void setTextColorIndex(int index);
    void setDrawColorIndex(int index);
    void setBackColorIndex(int index);
    void setTextAttribute(int attribute);
    int textColorIndex() const { return textColorIndex_; }
    int textAttribute() const { return textAttribute_; }
    Rgb textColor() const;
    Rgb drawColor() const;
    Rgb backColor() const;
    bool reverseText() const { return textAttribute_ & 0x1; }

    // The pixel height of the glyphs for a font size: pixels in modes 0 and 1,
    // points converted to the mode's units in modes 2 to 6.
    int fontPixels(int size) const;
    // Measures the cell again; in scale mode 0 the text screen starts afresh.
    void fontChanged();

    struct CellSize {
        int width, height;
    };
    // As wide and as high as one full stop in the window's font.
    CellSize cellSize() const;

    // The text screen: used in scale mode 0 only.
    void setTextScreen(int columns, int rows);
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    platform::PixelSize textScreenPixels() const;
    const std::vector<Text>& text() const;
    void setTextArea(int firstRow, int rowCount);

    // In scale modes 1 to 6: non-zero keeps drawings in a bitmap of the
    // screen's size, 0 as a list of drawing commands replayed on repaint. In
    // scale mode 0 they always go to a bitmap of the text screen's size.
    void setKeepBitmap(bool keep);
    bool keepsBitmap() const { return scaleMode_ == 0 || keepBitmap_; }

    // A segment in the surface's coordinates and drawing colour, both end
    // points included. False, with nothing drawn, when the bitmap that would
    // keep it cannot be had (below).
    [[nodiscard]] bool drawLine(double x1, double y1, double x2, double y2);

    // A bitmap is kept only once something is drawn: a surface never drawn on
    // paints its background and costs nothing more.
    //
    // The kept bitmap would be larger than the runtime allows: a text screen of
    // a huge font, say. The reader refuses such a form. The bitmaps that exist
    // together are bounded too, at 256 MB of 32-bit pixels, so that many
    // picture boxes cannot take gigabytes one allowed bitmap at a time: a
    // drawing that would need one more bitmap beyond that is refused.
    static constexpr long long largestKeptPixels = 1LL << 24;
    static constexpr long long largestKeptPixelsTogether = 4 * largestKeptPixels;
    // On a scaled display a kept image holds the display's pixels, so long as
    // all of them together hold no more than this many beyond the window's.
    static constexpr long long largestExtraKeptPixels = largestKeptPixels;
    bool keptBitmapTooLarge() const;
    // The pixels of the bitmap that the surface keeps once drawn on; 1 for a
    // list of drawing commands.
    long long keptPixels() const;
    // The window's pixels of all the bitmaps that exist.
    static long long keptPixelsInUse() { return pixelsInUse(); }

    // Where the surface's origin lies in its window: below a form's menu bar.
    void setOrigin(int x, int y)
    {
        originX_ = x;
        originY_ = y;
    }

    // What a repaint shows over the background (backColor()): the kept image
    // when the surface keeps a bitmap (keepsBitmap()), else the segments
    // drawn, each in its pixels and colour, both end points included.
    struct DrawnLine {
        int x1, y1, x2, y2;
        Rgb color;
        friend bool operator==(const DrawnLine&, const DrawnLine&) = default;
    };
    // nullptr until something has been drawn since the surface started afresh.
    const platform::DrawingTarget* keptImage() const;
    const std::vector<DrawnLine>& drawnLines() const;
    // The size of the surface's own picture, text and drawings, for the copy
    // commands.
    platform::PixelSize pictureSize() const;

private:
    // Clears the text and what has been drawn. Reading a description changes
    // fonts, grids and colours many times over before anything is drawn, so
    // the clearing waits until the surface is next used.
    void startAfresh();
    void clearIfStale() const;
    platform::PixelSize keptSize() const;
    Rgb shown(ColorValue color) const;
    // Makes the bitmap for a first drawing; false when it cannot be had.
    bool makeKeptBitmap();
    void releaseKeptBitmap() const;

    std::unique_ptr<platform::SurfaceWindow> window_;
    int originX_ = 0;
    int originY_ = 0;
    int scaleMode_ = 0;
    int textColorIndex_ = 7;
    int drawColorIndex_ = 15;
    int backColorIndex_ = 0;
    int textAttribute_ = 4;
    int columns_ = 80;
    int rows_ = 24;
    int firstTextRow_ = 0;
    int textRowCount_ = 0;
    int cursorRow_ = 0;
    int cursorColumn_ = 0;
    bool keepBitmap_ = true;
    mutable bool stale_ = true;
    mutable std::vector<Text> text_;
    std::unique_ptr<platform::DrawingTarget> kept_;
    // The window's pixels of this surface's kept image and those that it
    // holds beyond them, and the same for all surfaces.
    mutable long long pixels_ = 0;
    mutable long long extraPixels_ = 0;
    static long long& pixelsInUse();
    static long long& extraPixelsInUse();
    mutable std::vector<DrawnLine> drawnLines_;
};

}  // namespace minaris
