// A label draws only the start of its text that can show, and the picture is
// the one the whole text makes: texts of lengths on both sides of the first
// line's end and of the bound on what a label keeps, in labels of one line
// (the order of operations') and of several.
#include "runtime/qt/controls/LabelWidget.h"

#include "runtime/text/Utf8Text.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <memory>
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

// The rightmost column of a picture that holds ink; -1 for none.
int inkRight(const QImage& image)
{
    for (int x = image.width() - 1; x >= 0; --x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < 128)
                return x;
        }
    }
    return -1;
}

// A line a little wider than its label is condensed just enough to fit,
// whole to its last character; one that fits, one that wraps onto lines of
// its own and one that would have to be condensed past the narrowest fit are
// drawn in the label's font as ever.
TEST(LabelLayout, CondensesALineALittleTooWideToFit)
{
    const QString line = QStringLiteral("support.minaris.puzzle@example.invalid");
    QFont font = QApplication::font();
    font.setPixelSize(13);
    const qreal natural = QFontMetricsF(font).horizontalAdvance(line);
    struct Row {
        const char* name;
        Alignment alignment;
        QString text;
        double width;  // in parts of the line's own width
        bool condensed;
    };
    const Row rows[] = {
        {"fits", Alignment::WrappedLeft, line, 1.1, false},
        {"a little too wide", Alignment::WrappedLeft, line, 0.9, true},
        {"a little too wide, unwrapped", Alignment::Left, line, 0.9, true},
        {"near the narrowest fit", Alignment::WrappedLeft, line, 0.75, true},
        {"past the narrowest fit", Alignment::WrappedLeft, line, 0.6, false},
        {"words that wrap", Alignment::WrappedLeft, QStringLiteral("support minaris puzzle example invalid"), 0.9,
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QSize size(int(natural * row.width), 22);
        auto labelShowing = [&](const QString& text) {
            auto label = std::make_unique<LabelWidget>(nullptr, row.alignment, false, false);
            label->setFont(font);
            label->resize(size);
            label->setText(SharedText(textFromUtf8(text.toStdString())));
            return label;
        };
        auto label = labelShowing(row.text);
        const QFont drawn = label->drawnFont();
        if (!row.condensed) {
            EXPECT_EQ(drawn, font);
            continue;
        }
        EXPECT_GE(drawn.stretch(), LabelWidget::narrowestFit);
        EXPECT_LT(drawn.stretch(), 100);
        const QImage picture = label->grab().toImage();
        const int right = inkRight(picture);
        EXPECT_LT(right, size.width() - 1) << "a glyph cut at the right side";
        EXPECT_GT(right, size.width() - 1 - natural / line.size()) << "the line ends short of its label";
        // The last character is drawn: the picture with another one there differs.
        QString other = row.text;
        other.back() = QLatin1Char('x');
        EXPECT_NE(labelShowing(other)->grab().toImage(), picture);
    }
}

// Only the caption a label is made with is fitted: a text the program gives it
// later (the order of operations, growing move by move) keeps the label's
// font, so that it never narrows and then jumps back as it grows.
TEST(LabelLayout, ATextGivenLaterIsNotCondensed)
{
    const QString line = QStringLiteral("1234512345123451234512345");
    QFont font = QApplication::font();
    font.setPixelSize(13);
    const qreal natural = QFontMetricsF(font).horizontalAdvance(line);
    LabelWidget label(nullptr, Alignment::WrappedLeft, false, false);
    label.setFont(font);
    label.resize(int(natural * 0.9), 22);
    label.setText(SharedText(textFromUtf8("")));
    label.setText(SharedText(textFromUtf8(line.toStdString())));
    EXPECT_EQ(label.drawnFont(), font);
}

}  // namespace
}  // namespace minaris
