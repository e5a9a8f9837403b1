// The drawing surface through a window and a kept image of its own, with no
// platform behind them: what reaches the image and the window, in pixels.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "runtime/drawing/DrawingSurface.h"
#include "runtime/drawing/Palettes.h"

namespace minaris::test {
namespace {

using platform::PixelArea;
using platform::PixelSize;

struct Reset {
    int width, height;
    Rgb background;
    double ratio;
    friend bool operator==(const Reset&, const Reset&) = default;
};

// What the image and the window were asked to do.
struct Record {
    std::vector<Reset> resets;
    std::vector<DrawingSurface::DrawnLine> kept;
    std::vector<PixelArea> repainted;
};

std::ostream& operator<<(std::ostream& out, const Rgb& c)
{
    return out << "rgb(" << c.red << "," << c.green << "," << c.blue << ")";
}
std::ostream& operator<<(std::ostream& out, const Reset& r)
{
    return out << r.width << "x" << r.height << " " << r.background << " at " << r.ratio;
}
class RecordingImage : public platform::DrawingTarget {
public:
    explicit RecordingImage(Record& record) : record_(record) { }
    void reset(int width, int height, Rgb background, double ratio) override
    {
        record_.resets.push_back({width, height, background, ratio});
        exists_ = true;
    }
    void release() override { exists_ = false; }
    bool exists() const override { return exists_; }
    void drawLine(int x1, int y1, int x2, int y2, Rgb color) override
    {
        record_.kept.push_back({x1, y1, x2, y2, color});
    }

private:
    Record& record_;
    bool exists_ = false;
};

// A font whose full stop is 8 pixels wide and whose lines are 16 high.
class CellFont : public platform::FontMeasure {
public:
    int advance(std::string_view utf8) const override { return 8 * int(utf8.size()); }
    int lineHeight() const override { return 16; }
};

class RecordingWindow : public platform::SurfaceWindow {
public:
    RecordingWindow(Record& record, double ratio, int depth) : record_(record), ratio_(ratio), depth_(depth) { }
    std::unique_ptr<platform::DrawingTarget> makeKeptImage() override
    {
        return std::make_unique<RecordingImage>(record_);
    }
    const platform::FontMeasure& font() const override { return font_; }
    double devicePixelRatio() const override { return ratio_; }
    PixelSize size() const override { return {300, 200}; }
    PixelSize screenSize() const override { return {640, 480}; }
    int screenDepth() const override { return depth_; }
    void repaint() override { }
    void repaint(PixelArea area) override { record_.repainted.push_back(area); }

private:
    Record& record_;
    CellFont font_;
    double ratio_;
    int depth_;
};

TEST(SurfaceDrawing, SegmentsReachTheImageOrTheListInPixels)
{
    const Rgb black = rgbOf(colorPalette[0]);
    const Rgb red = rgbOf(colorPalette[5]);
    const Rgb white = rgbOf(colorPalette[15]);
    struct Row {
        const char* label;
        int scaleMode;
        bool keepBitmap;
        double ratio;
        int depth;
        int originY;
        int drawIndex;
        double x1, y1, x2, y2;
        std::optional<Reset> reset;  // of the kept image, none when drawings are listed
        DrawingSurface::DrawnLine line;
        PixelArea repainted;
    };
    const Row rows[] = {
        {"mode 0: the text screen's cells",
         0,
         true,
         1,
         24,
         0,
         0,
         1,
         2,
         30,
         40,
         Reset{80, 80, white, 1},
         {1, 2, 30, 40, black},
         {1, 2, 30, 40}},
        {"mode 0, right to left and upwards",
         0,
         true,
         1,
         24,
         0,
         5,
         30,
         40,
         1,
         2,
         Reset{80, 80, white, 1},
         {30, 40, 1, 2, red},
         {1, 2, 30, 40}},
        {"below a menu bar: the window's area moves",
         0,
         true,
         1,
         24,
         20,
         0,
         1,
         2,
         30,
         40,
         Reset{80, 80, white, 1},
         {1, 2, 30, 40, black},
         {1, 22, 30, 60}},
        {"mode 1 keeping a bitmap: the screen's size",
         1,
         true,
         1,
         24,
         0,
         0,
         5,
         5,
         9,
         5,
         Reset{640, 480, white, 1},
         {5, 5, 9, 5, black},
         {5, 5, 9, 5}},
        {"mode 1 listing its drawings",
         1,
         false,
         1,
         24,
         0,
         0,
         5,
         5,
         9,
         5,
         std::nullopt,
         {5, 5, 9, 5, black},
         {5, 5, 9, 5}},
        {"mode 2: tenths of a millimetre at 96 to the inch",
         2,
         true,
         1,
         24,
         0,
         0,
         100,
         0,
         0,
         254,
         Reset{640, 480, white, 1},
         {38, 0, 0, 96, black},
         {0, 0, 38, 96}},
        {"a scaled display: the display's pixels kept",
         0,
         true,
         2,
         24,
         0,
         0,
         1,
         2,
         3,
         4,
         Reset{80, 80, white, 2},
         {1, 2, 3, 4, black},
         {1, 2, 3, 4}},
        {"a display of 16 bits: the colours it can show",
         0,
         true,
         1,
         16,
         0,
         1,
         0,
         0,
         1,
         1,
         Reset{80, 80, white, 1},
         {0, 0, 1, 1, {131, 131, 131}},
         {0, 0, 1, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        Record record;
        DrawingSurface surface(std::make_unique<RecordingWindow>(record, row.ratio, row.depth));
        surface.setScaleMode(row.scaleMode);
        surface.setKeepBitmap(row.keepBitmap);
        surface.setTextScreen(10, 5);
        surface.setBackColorIndex(15);
        surface.setDrawColorIndex(row.drawIndex);
        surface.setOrigin(0, row.originY);

        ASSERT_TRUE(surface.drawLine(row.x1, row.y1, row.x2, row.y2));
        if (row.reset) {
            EXPECT_EQ(record.resets, std::vector<Reset>{*row.reset});
            EXPECT_EQ(record.kept, std::vector<DrawingSurface::DrawnLine>{row.line});
            EXPECT_NE(surface.keptImage(), nullptr);
            EXPECT_TRUE(surface.drawnLines().empty());
        } else {
            EXPECT_TRUE(record.resets.empty());
            EXPECT_TRUE(record.kept.empty());
            EXPECT_EQ(surface.keptImage(), nullptr);
            EXPECT_EQ(surface.drawnLines(), std::vector<DrawingSurface::DrawnLine>{row.line});
        }
        EXPECT_EQ(record.repainted, std::vector<PixelArea>{row.repainted});

        // A second segment goes to the same image.
        ASSERT_TRUE(surface.drawLine(row.x1, row.y1, row.x2, row.y2));
        EXPECT_EQ(record.resets.size(), row.reset ? 1u : 0u);
    }
}

TEST(SurfaceDrawing, AChangedBackgroundStartsTheImageAfresh)
{
    const long long before = DrawingSurface::keptPixelsInUse();
    Record record;
    DrawingSurface surface(std::make_unique<RecordingWindow>(record, 1, 24));
    ASSERT_TRUE(surface.drawLine(0, 0, 1, 1));
    surface.setBackColorIndex(9);
    EXPECT_EQ(surface.keptImage(), nullptr) << "what was drawn is gone";
    ASSERT_TRUE(surface.drawLine(0, 0, 1, 1));
    ASSERT_EQ(record.resets.size(), 2u);
    EXPECT_EQ(record.resets[1].background, rgbOf(colorPalette[9]));
    // The text screen of 80 by 24 cells, counted once.
    EXPECT_EQ(DrawingSurface::keptPixelsInUse() - before, 80 * 8 * 24 * 16);
}

}  // namespace
}  // namespace minaris::test
