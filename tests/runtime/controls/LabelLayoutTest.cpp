// A label draws only the start of its text that can show, and the picture is
// the one the whole text makes: texts of lengths on both sides of the first
// line's end and of the bound on what a label keeps, in labels of one line
// (the order of operations') and of several.
#include "runtime/qt/controls/LabelWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <string>
#include <vector>

namespace minaris {
namespace {

using Alignment = LabelWidget::Alignment;

// A text of the given length in bytes made of the piece again and again.
Text repeated(const std::string& piece, std::size_t length)
{
    Text text;
    while (text.size() < length)
        text += piece;
    text.resize(length);
    return text;
}

struct Picture {
    QImage image;
    QString drawn;
};

Picture pictureOf(const Text& text, QSize size, Alignment alignment, int pixelSize, bool whole)
{
    LabelWidget::layOutWholeTexts(whole);
    LabelWidget label(nullptr, alignment, false, false);
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    label.setFont(font);
    label.resize(size);
    label.setText(SharedText(text));
    Picture picture{label.grab().toImage(), label.drawnText()};
    LabelWidget::layOutWholeTexts(false);
    return picture;
}

TEST(LabelLayout, DrawsTheStartThatShowsWithThePixelsOfTheWholeText)
{
    struct Label {
        QSize size;
        Alignment alignment;
        int pixelSize;
    };
    const Label labels[] = {
        {{495, 22}, Alignment::WrappedLeft, 14},  // the order of operations
        {{120, 60}, Alignment::WrappedLeft, 12},
        {{200, 40}, Alignment::Left, 13},
    };
    const std::vector<std::string> pieces = {
        "12453",                 // the order: one word that never breaks
        "12 451 3",              // words that wrap
        // あいう, which may break between any two, and whose glyphs come from
        // a font that the characters after them can change (a character cut
        // in half at 8,191 bytes does): drawn whole.
        "\x82\xa0\x82\xa2\x82\xa4",
        "ab\rcd 5",              // lines of its own
        // A word longer than a line runs on past the right side, and the
        // words after it make the next line, which shows.
        std::string(120, '3') + " 12 45 ",
    };
    const std::size_t lengths[] = {0, 1, 30, 35, 36, 37, 70, 71, 72, 140, 500, 4096, 8191, 8192, 8193, 20000};
    for (const Label& label : labels) {
        for (const std::string& piece : pieces) {
            for (std::size_t length : lengths) {
                const Text text = repeated(piece, length);
                const Picture fitted = pictureOf(text, label.size, label.alignment, label.pixelSize, false);
                const Picture whole = pictureOf(text, label.size, label.alignment, label.pixelSize, true);
                const std::string where = std::to_string(label.size.width()) + "x" +
                    std::to_string(label.size.height()) + ", \"" + piece + "\" to " + std::to_string(length);
                EXPECT_EQ(fitted.image, whole.image) << where;
                EXPECT_TRUE(whole.drawn.startsWith(fitted.drawn)) << where;
                // A long text in plain letters is drawn from a bounded start:
                // the order of operations in its one-line label above all.
                if (length >= 4096 && piece[0] != '\x82') {
                    EXPECT_LT(fitted.drawn.size(), 2048) << where;
                }
            }
        }
    }
}

}  // namespace
}  // namespace minaris
