// The icon's renderings for the icon themes' fixed sizes, as the build draws
// them: the smallest drawn for their size, each mark on the pixel grid, rather
// than the large drawing shrunk into a smear of blended pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <QString>
#include <algorithm>

namespace minaris::test {
namespace {

QImage rendering(int size)
{
    return QImage(QStringLiteral(MINARIS_BINARY_DIR "/dist/icons/%1x%1/" MINARIS_APP_ID ".png").arg(size));
}

TEST(IconRenderings, TheSmallestSizesAreDrawnOnThePixelGrid)
{
    // The icon's own colours: the board, its edge, the band and its line, the
    // digits' marks, the brackets.
    const QSet<QRgb> colours = {0xFFFFFFFF, 0xFF3C3C3C, 0xFFFFE100, 0xFFE8141E, 0xFFD0009C, 0xFF1E1E1E};
    for (const int size : {16, 24}) {
        SCOPED_TRACE(size);
        const QImage image = rendering(size).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(size, size));
        // Only the rounded corners blend, with what lies behind the icon:
        // nothing outside the four corner squares of 4 pixels.
        int blended = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const bool corner = std::min(x, size - 1 - x) < 4 && std::min(y, size - 1 - y) < 4;
                const QRgb pixel = image.pixel(x, y);
                blended += !corner && !colours.contains(pixel);
            }
        }
        EXPECT_EQ(blended, 0) << "of " << size * size << " pixels";
    }
    // The larger sizes are drawn too, from the whole drawing.
    for (const int size : {32, 48, 64, 128, 256})
        EXPECT_EQ(rendering(size).size(), QSize(size, size));
}

}  // namespace
}  // namespace minaris::test
