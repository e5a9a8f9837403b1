// What is drawn on a form is kept and painted back: the segments themselves,
// pixel by pixel, and the operation diagrams of the main form as the player
// sees them through hiding, showing and resizing.
#include "runtime/qt/drawing/KeptImage.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "game/OperationDiagrams.h"
#include "runtime/drawing/DrawingSurface.h"
#include "runtime/qt/Widgets.h"
#include "runtime/qt/drawing/SurfacePainting.h"
#include "tests/support/RuntimeFixture.h"

namespace minaris::test {
namespace {

using Pixel = std::pair<int, int>;  // x, y
using PixelSet = std::set<Pixel>;

const QColor white(Qt::white);
const QColor black(Qt::black);

PixelSet pixelsOf(const QImage& image, QColor colour)
{
    PixelSet found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                found.insert({x, y});
        }
    }
    return found;
}

struct Segment {
    int x1, y1, x2, y2;
};

std::ostream& operator<<(std::ostream& out, const Segment& s)
{
    return out << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ")";
}

TEST(KeptImage, LinesIncludeBothEndPointsWhateverTheDirection)
{
    struct Row {
        const char* label;
        Segment segment;
    };
    const Row rows[] = {
        {"horizontal, left to right", {3, 7, 30, 7}},
        {"horizontal, right to left", {30, 9, 3, 9}},
        {"vertical, downwards", {5, 2, 5, 33}},
        {"vertical, upwards", {6, 33, 6, 2}},
        {"diagonal down and right", {2, 2, 20, 20}},
        {"diagonal up and left", {20, 20, 2, 2}},
        {"diagonal up and right", {2, 30, 22, 10}},
        {"diagonal down and left", {22, 10, 2, 30}},
        {"shallow", {1, 4, 33, 13}},
        {"shallow, reversed", {33, 13, 1, 4}},
        {"steep", {4, 1, 11, 34}},
        {"steep, reversed", {11, 34, 4, 1}},
        {"one pixel wide step", {10, 10, 11, 20}},
        {"single point", {17, 18, 17, 18}},
    };
    for (const Row& row : rows) {
        const Segment& s = row.segment;
        SCOPED_TRACE(::testing::Message() << row.label << " " << s);
        KeptImage image(40, 40, white);
        const QRect changed = image.drawLine(s.x1, s.y1, s.x2, s.y2, black);
        const PixelSet drawn = pixelsOf(image.image(), black);

        EXPECT_TRUE(drawn.count({s.x1, s.y1})) << "first end point";
        EXPECT_TRUE(drawn.count({s.x2, s.y2})) << "second end point";

        // One pixel for each step along the longer axis, each within half a
        // pixel of the true line.
        const int dx = s.x2 - s.x1;
        const int dy = s.y2 - s.y1;
        const bool alongX = std::abs(dx) >= std::abs(dy);
        const int steps = std::max(std::abs(dx), std::abs(dy));
        EXPECT_EQ(drawn.size(), std::size_t(steps + 1));
        std::set<int> majors;
        for (const auto& [x, y] : drawn) {
            const int major = alongX ? x : y;
            const int minor = alongX ? y : x;
            majors.insert(major);
            double ideal = alongX ? s.y1 : s.x1;
            if (steps > 0) {
                const double t = double(major - (alongX ? s.x1 : s.y1)) / (alongX ? dx : dy);
                ideal += t * (alongX ? dy : dx);
            }
            EXPECT_LE(std::abs(minor - ideal), 0.5) << "pixel (" << x << "," << y << ")";
        }
        EXPECT_EQ(majors.size(), drawn.size()) << "two pixels on one step";

        const QRect box(QPoint(std::min(s.x1, s.x2), std::min(s.y1, s.y2)),
                        QPoint(std::max(s.x1, s.x2), std::max(s.y1, s.y2)));
        EXPECT_EQ(changed, box);
    }
}

TEST(KeptImage, LinesAreClippedToTheImage)
{
    // Segments in the eight directions only, so that their pixels can be
    // walked here one step at a time.
    struct Row {
        const char* label;
        Segment segment;
    };
    const Row rows[] = {
        {"horizontal across both sides", {-10, 5, 30, 5}},
        {"vertical across top and bottom", {7, 40, 7, -3}},
        {"diagonal from above the corner", {-5, -5, 25, 25}},
        {"diagonal leaving through the bottom", {10, 8, 30, 28}},
        {"the last row", {0, 15, 19, 15}},
        {"the last column, upwards", {19, 15, 19, 0}},
        {"just above the image", {-3, -1, 25, -1}},
        {"just right of the image", {20, -4, 20, 30}},
        {"wholly beyond the far corner", {25, 25, 40, 40}},
        {"wholly before the near corner", {-10, -10, -1, -1}},
        {"far outside, long", {-100000, 3, 100000, 3}},
    };
    constexpr int width = 20;
    constexpr int height = 16;
    for (const Row& row : rows) {
        const Segment& s = row.segment;
        SCOPED_TRACE(::testing::Message() << row.label << " " << s);
        PixelSet expected;
        const int stepX = (s.x2 > s.x1) - (s.x2 < s.x1);
        const int stepY = (s.y2 > s.y1) - (s.y2 < s.y1);
        for (int x = s.x1, y = s.y1;; x += stepX, y += stepY) {
            if (x >= 0 && y >= 0 && x < width && y < height)
                expected.insert({x, y});
            if (x == s.x2 && y == s.y2)
                break;
        }
        KeptImage image(width, height, white);
        image.drawLine(s.x1, s.y1, s.x2, s.y2, black);
        EXPECT_EQ(image.image().size(), QSize(width, height));
        EXPECT_EQ(pixelsOf(image.image(), black), expected);
        EXPECT_EQ(pixelsOf(image.image(), white).size(), std::size_t(width * height) - expected.size());
    }
}

TEST(KeptImage, ResetClearsToTheBackgroundAtTheNewSize)
{
    KeptImage image(10, 10, white);
    image.drawLine(0, 0, 9, 9, black);
    image.reset(30, 12, QColor(Qt::cyan));
    EXPECT_EQ(image.image().size(), QSize(30, 12));
    EXPECT_EQ(pixelsOf(image.image(), QColor(Qt::cyan)).size(), std::size_t(30 * 12));
}

// The pixels of the thirty diagram segments: all of them straight across or
// straight down, so each is its run of pixels.
PixelSet diagramPixels()
{
    PixelSet pixels;
    for (const DiagramSegment& s : operationDiagramSegments()) {
        EXPECT_TRUE(s.x1 == s.x2 || s.y1 == s.y2);
        for (int x = std::min(s.x1, s.x2); x <= std::max(s.x1, s.x2); ++x) {
            for (int y = std::min(s.y1, s.y2); y <= std::max(s.y1, s.y2); ++y)
                pixels.insert({x, y});
        }
    }
    return pixels;
}

// Around the diagrams, and a little beyond them: one row above (the position
// numbers' label ends just over it) and three pixels on the other sides.
QRect diagramArea()
{
    QRect area;
    for (const DiagramSegment& s : operationDiagramSegments()) {
        area |= QRect(QPoint(std::min(s.x1, s.x2), std::min(s.y1, s.y2)),
                      QPoint(std::max(s.x1, s.x2), std::max(s.y1, s.y2)));
    }
    return area.adjusted(-3, -1, 3, 3);
}

// The window's pixel at a point of an image that may hold more pixels to
// each of the window's (the suite also runs on a display scaled twice).
QColor windowPixel(const QImage& image, QPoint point)
{
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(int(point.x() * ratio), int(point.y() * ratio));
}

QSize windowSize(const QImage& image) { return image.deviceIndependentSize().toSize(); }

// Every pixel of the area that lies in the image: black on the diagrams,
// white elsewhere. The first few wrong ones are named.
::testing::AssertionResult showsTheDiagrams(const QImage& image)
{
    const PixelSet black = diagramPixels();
    const QRect area = diagramArea() & QRect(QPoint(0, 0), windowSize(image));
    if (area.isEmpty())
        return ::testing::AssertionFailure() << "the diagrams lie outside the image";
    std::ostringstream wrong;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor want = black.count({x, y}) ? QColor(Qt::black) : QColor(Qt::white);
            const QColor got = windowPixel(image, {x, y});
            if (got != want && ++count <= 8)
                wrong << " (" << x << "," << y << ") is " << got.name().toStdString() << " not "
                      << want.name().toStdString() << ";";
        }
    }
    if (count)
        return ::testing::AssertionFailure() << count << " pixels wrong:" << wrong.str();
    return ::testing::AssertionSuccess();
}

class KeptImageDiagrams : public RuntimeFixture {
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        loadMainForm();
        Services& services = runtime();
        for (const DiagramSegment& s : operationDiagramSegments())
            services.line(float(s.x1), float(s.y1), float(s.x2), float(s.y2));
    }

    QImage grabbed() { return widgetOf(form())->grab().toImage(); }
};

TEST_F(KeptImageDiagrams, TheSegmentsAreKeptInBlackOnWhite)
{
    const QImage& kept = *keptBitmap(*form().surface());
    ASSERT_TRUE(QRect(QPoint(0, 0), windowSize(kept)).contains(diagramArea()));
    EXPECT_TRUE(showsTheDiagrams(kept));
}

TEST_F(KeptImageDiagrams, TheWindowShowsThemThroughHidingAndResizing)
{
    QWidget* window = widgetOf(form());
    const QSize size = window->size();
    ASSERT_TRUE(QRect(QPoint(0, 0), size).contains(diagramArea()));
    {
        SCOPED_TRACE("as drawn");
        EXPECT_TRUE(showsTheDiagrams(grabbed()));
    }
    {
        SCOPED_TRACE("hidden and shown again");
        window->hide();
        window->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(showsTheDiagrams(grabbed()));
    }
    {
        SCOPED_TRACE("made smaller than the diagrams");
        window->resize(250, 200);
        QCoreApplication::processEvents();
        const QImage small = grabbed();
        EXPECT_EQ(windowSize(small), QSize(250, 200));
        EXPECT_TRUE(showsTheDiagrams(small));
    }
    {
        SCOPED_TRACE("and larger again");
        window->resize(size);
        QCoreApplication::processEvents();
        const QImage large = grabbed();
        EXPECT_EQ(windowSize(large), size);
        EXPECT_TRUE(showsTheDiagrams(large));
    }
}

TEST_F(KeptImageDiagrams, PlacesBetweenTheBracketsStayWhite)
{
    struct Row {
        const char* label;
        QPoint point;
    };
    const Row rows[] = {
        {"inside operation 1's inner bracket", {positionX(2) + 11, bandTop(1) + 10}},
        {"under the inner bracket, above the outer one's bottom", {positionX(2), bandTop(1) + 27}},
        {"between operation 1's band and operation 2's", {positionX(1), bandTop(1) + 40}},
        {"between two brackets side by side", {positionX(5) - 11, bandTop(3) + 30}},
        {"right of the last position", {positionX(9) + 1, bandTop(5) + 10}},
        {"left of the first position", {positionX(1) - 1, bandTop(5) + 35}},
        {"just below the deepest bracket", {positionX(5), bandTop(5) + 36}},
    };
    const QImage window = grabbed();
    const QImage& kept = *keptBitmap(*form().surface());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(windowPixel(kept, row.point), white);
        EXPECT_EQ(windowPixel(window, row.point), white);
    }
}

}  // namespace
}  // namespace minaris::test
