// The window on scaled desktops: a desktop's scale enlarges the window of
// scale 1, on an X display and on the offscreen platform alike.
#include <gtest/gtest.h>

#include <QHash>
#include <QImage>
#include <cmath>

#include "game/OperationDiagrams.h"
#include "tests/support/Displays.h"
#include "tests/support/XServer.h"

namespace minaris::test {
namespace {

// The controls' rectangles on the main form, in the window's pixels.
const QRect controls[] = {
    {143, 11, 187, 22},  {143, 66, 220, 33},  {44, 110, 77, 22},   {44, 154, 77, 22},   {44, 198, 77, 22},
    {44, 242, 77, 22},   {44, 286, 77, 22},   {44, 341, 77, 22},   {44, 429, 77, 22},   {132, 341, 44, 22},
    {374, 110, 253, 33}, {374, 154, 253, 33}, {374, 198, 253, 33}, {374, 242, 253, 33}, {374, 286, 253, 33},
    {363, 66, 66, 22},   {473, 66, 154, 22},  {209, 341, 77, 22},  {44, 385, 77, 22},   {418, 22, 198, 22},
    {132, 385, 495, 22}, {132, 429, 484, 22},
};

// Where a rectangle of the window lies in a shot at the scale: the display's
// pixels whose middles fall inside it.
QRect inShot(const QRect& rect, double scale)
{
    const int left = int(std::ceil(rect.left() * scale - 0.5));
    const int top = int(std::ceil(rect.top() * scale - 0.5));
    const int right = int(std::ceil((rect.right() + 1) * scale - 0.5));
    const int bottom = int(std::ceil((rect.bottom() + 1) * scale - 0.5));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// What is drawn in a rectangle of the window: the colour that fills most of
// it, and the bounds of what stands out clearly from that colour (text, edges,
// strokes), in the window's pixels.
struct Drawn {
    QRgb fill = 0;
    QRectF ink;
};

Drawn drawnIn(const QImage& shot, const QRect& rect, double scale)
{
    const QRect pixels = inShot(rect, scale);
    QHash<QRgb, int> counts;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            ++counts[shot.pixel(x, y) & 0xFFFFFF];
    }
    Drawn drawn;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            drawn.fill = it.key();
        }
    }
    int left = pixels.right() + 1, top = pixels.bottom() + 1, right = pixels.left() - 1, bottom = pixels.top() - 1;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QRgb p = shot.pixel(x, y);
            if (std::abs(qRed(p) - qRed(drawn.fill)) > 128 || std::abs(qGreen(p) - qGreen(drawn.fill)) > 128 ||
                std::abs(qBlue(p) - qBlue(drawn.fill)) > 128) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right >= left)
        drawn.ink = QRectF(QPointF(left / scale, top / scale), QPointF((right + 1) / scale, (bottom + 1) / scale));
    return drawn;
}

// The shot at a scale is the shot at 1 enlarged: its size, each control's
// fill and where its text and edges lie, and the diagrams' strokes, which
// stay pure black on white, as sharp as the scale allows.
void expectEnlarged(const QImage& single, const QImage& scaled, double scale)
{
    ASSERT_EQ(scaled.size(), QSize(int(std::ceil(640 * scale)), int(std::ceil(468 * scale))));
    for (const QRect& rect : controls) {
        SCOPED_TRACE(QStringLiteral("control at %1, %2").arg(rect.left()).arg(rect.top()).toStdString());
        // Inside the edges: at a fractional scale Qt draws a control's
        // one-pixel edges and its rectangle's borders on whole pixels of the
        // display, some a pixel in or out.
        const QRect inside = rect.adjusted(2, 2, -2, -2);
        const Drawn want = drawnIn(single, inside, 1);
        const Drawn got = drawnIn(scaled, inside, scale);
        EXPECT_EQ(got.fill, want.fill);
        EXPECT_EQ(got.ink.isEmpty(), want.ink.isEmpty());
        if (want.ink.isEmpty() || got.ink.isEmpty())
            continue;
        EXPECT_NEAR(got.ink.left(), want.ink.left(), 2.0);
        EXPECT_NEAR(got.ink.right(), want.ink.right(), 2.0);
        EXPECT_NEAR(got.ink.top(), want.ink.top(), 2.0);
        EXPECT_NEAR(got.ink.bottom(), want.ink.bottom(), 2.0);
    }
    const QRect diagrams(positionX(1) - 3, 100, positionX(9) - positionX(1) + 7, 220);
    const QRect pixels = inShot(diagrams, scale);
    int black = 0;
    int other = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QRgb p = scaled.pixel(x, y) & 0xFFFFFF;
            black += p == 0;
            other += p != 0 && p != 0xFFFFFF;
        }
    }
    EXPECT_EQ(other, 0) << "pixels of the diagrams neither black nor white";
    // Every stroke equally thick: as many of the display's pixels as the
    // scale rounds to. A row crosses each upright stroke in a run that thick
    // (longer runs lie along a level stroke), and so does a column each
    // level one.
    const int thickness = std::max(1, int(std::lround(scale)));
    auto expectThickness = [&](bool alongRows) {
        const int lines = alongRows ? pixels.height() : pixels.width();
        const int length = alongRows ? pixels.width() : pixels.height();
        int crossings = 0;
        int uneven = 0;
        QPoint first;
        for (int line = 0; line < lines; ++line) {
            int run = 0;
            for (int i = 0; i <= length; ++i) {
                const QPoint at = alongRows ? QPoint(pixels.left() + i, pixels.top() + line)
                                            : QPoint(pixels.left() + line, pixels.top() + i);
                if (i < length && (scaled.pixel(at) & 0xFFFFFF) == 0) {
                    ++run;
                    continue;
                }
                if (run > 0 && run < 3 * scale) {
                    ++crossings;
                    if (run != thickness && uneven++ == 0)
                        first = at;
                }
                run = 0;
            }
        }
        EXPECT_GT(crossings, 0);
        EXPECT_EQ(uneven, 0) << "of " << crossings << (alongRows ? " upright" : " level") << " strokes crossed are not "
                             << thickness << " thick, the first ending at " << first.x() << ", " << first.y();
    };
    expectThickness(true);
    expectThickness(false);
    // Strokes as long again as the scale, and between one and two of the
    // display's pixels thick for each of the window's.
    const int singleBlack = [&] {
        int count = 0;
        for (int y = diagrams.top(); y <= diagrams.bottom(); ++y) {
            for (int x = diagrams.left(); x <= diagrams.right(); ++x)
                count += (single.pixel(x, y) & 0xFFFFFF) == 0;
        }
        return count;
    }();
    EXPECT_GE(black, singleBlack * scale * std::floor(scale) * 0.95);
    EXPECT_LE(black, singleBlack * scale * std::ceil(scale) * 1.05);
}

// At a desktop's scale of 1.25, 1.5 or 2 the window is the window of scale 1
// enlarged, on an X display and on the offscreen platform alike.
TEST(ScaledWindow, IsTheWindowOfScaleOneEnlarged)
{
    XServer server(QStringLiteral("1600x1200x24"));
    ASSERT_FALSE(server.display().isEmpty()) << "Xvfb did not start (tools/setup.sh installs it)";
    for (const bool x : {true, false}) {
        SCOPED_TRACE(x ? "X display" : "offscreen");
        const Shot single = shotIn(x ? onX(server) : offscreen());
        ASSERT_EQ(single.picture.size(), QSize(640, 468));
        for (const double scale : {1.25, 1.5, 2.0}) {
            SCOPED_TRACE(scale);
            const Shot scaled = shotIn(x ? onX(server, scale) : offscreen(scale));
            EXPECT_DOUBLE_EQ(reported(scaled, "devicePixelRatio"), scale);
            EXPECT_DOUBLE_EQ(reported(scaled, "logicalDpi"), 96);
            expectEnlarged(single.picture, scaled.picture, scale);
        }
    }
}

// The contact line is wider than its label in the Gothic fonts players have:
// it is condensed to fit, its last character inside the label with a blank
// column after it, rather than cut at the label's right side.
TEST(ScaledWindow, TheContactLineEndsInsideItsLabel)
{
    const QRect contact(418, 22, 198, 22);
    for (const double scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        const Shot shot = shotIn(offscreen(scale));
        const Drawn drawn = drawnIn(shot.picture, contact, scale);
        ASSERT_FALSE(drawn.ink.isEmpty());
        EXPECT_LT(drawn.ink.left(), contact.left() + 10);
        // Ink up to the label's right side is a glyph cut there.
        EXPECT_LE(drawn.ink.right(), contact.right());
        // A whole character's cell (a 38th of the line) short of the side
        // would be a line that lost its end.
        EXPECT_GT(drawn.ink.right(), contact.right() + 1 - contact.width() / 38.0);
    }
}

}  // namespace
}  // namespace minaris::test
