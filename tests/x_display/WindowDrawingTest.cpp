// The window as the real program draws it, measured from its `shot` pictures
// on the offscreen platform and on an X display (Xvfb), at the display's
// own scale and at twice it: the stand-in faces keep the captions on their
// lines and the position numbers over their strokes, and a scaled display
// shows the window larger without losing its sharpness.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "game/OperationDiagrams.h"
#include "tests/support/ScriptRunner.h"
#include "tests/support/XServer.h"

namespace minaris::test {
namespace {

struct Display {
    const char* label;
    bool x;     // an X display, else the offscreen platform
    int scale;  // QT_SCALE_FACTOR
};

const Display displays[] = {
    {"offscreen", false, 1},
    {"offscreen, scaled twice", false, 2},
    {"X display", true, 1},
    {"X display, scaled twice", true, 2},
};

class WindowDrawing : public ::testing::Test {
protected:
    // Room for the window at twice its size.
    static void SetUpTestSuite() { x_ = std::make_unique<XServer>(QStringLiteral("1600x1200x24")); }

    static void TearDownTestSuite() { x_.reset(); }

    // The client area as the driver's shot step writes it, right after start-up.
    static QImage shotOn(const Display& display)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(display.scale));
        if (display.x) {
            if (x_->display().isEmpty()) {
                ADD_FAILURE() << "Xvfb did not start (tools/setup.sh installs it)";
                return {};
            }
            environment.insert(QStringLiteral("DISPLAY"), x_->display());
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            // A sanitized build reports what the X platform's libraries lose.
            environment.insert(QStringLiteral("LSAN_OPTIONS"),
                               QStringLiteral("suppressions=" MINARIS_SOURCE_DIR
                                              "/tests/fuzz/third_party_leaks.supp:print_suppressions=0"));
        } else {
            // The platform's own screen, 800 pixels square, holds the window
            // only at its own scale (a window is kept within its screen); one
            // twice as large, at the same resolution, holds it at twice.
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                               display.scale == 1 ? QStringLiteral("offscreen")
                                                  : QStringLiteral("offscreen:configfile=" MINARIS_SOURCE_DIR
                                                                   "/tests/support/large-offscreen-screen.json"));
        }
        QTemporaryDir dir;
        if (!dir.isValid()) {
            ADD_FAILURE() << "no temporary folder";
            return {};
        }
        const QString file = dir.filePath(QStringLiteral("shot.png"));
        const DriverRun run = runDriverSteps({QStringLiteral("shot ") + file}, environment);
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    }

private:
    static inline std::unique_ptr<XServer> x_;
};

using Ink = std::function<bool(QRgb)>;

bool magentaInk(QRgb pixel) { return qGreen(pixel) < 160 && qRed(pixel) > 150 && qBlue(pixel) > 150; }

bool redInk(QRgb pixel) { return qRed(pixel) > 150 && qGreen(pixel) < 128 && qBlue(pixel) < 100; }

// Whether a column of a rectangle, given in the window's pixels, holds ink.
bool inkInColumn(const QImage& shot, int scale, const QRect& rect, int column, const Ink& ink)
{
    for (int y = rect.top() * scale; y < (rect.bottom() + 1) * scale; ++y) {
        if (ink(shot.pixel(column, y)))
            return true;
    }
    return false;
}

// The middles of the runs of inked columns from left to right, in the
// window's pixels: a run of columns a to b at scale 1 has its middle at
// (a + b) / 2, as a stroke in column a has its own at a.
std::vector<double> inkRunMiddles(const QImage& shot, int scale, const QRect& rect, const Ink& ink)
{
    std::vector<double> middles;
    int start = -1;
    for (int column = rect.left() * scale; column <= (rect.right() + 1) * scale; ++column) {
        const bool inked = column <= rect.right() * scale + scale - 1 && inkInColumn(shot, scale, rect, column, ink);
        if (inked && start < 0)
            start = column;
        if (!inked && start >= 0) {
            middles.push_back((start + column) / 2.0 / scale - 0.5);
            start = -1;
        }
    }
    return middles;
}

// The rightmost inked column, in the window's pixels; -1 for none.
int rightmostInk(const QImage& shot, int scale, const QRect& rect, const Ink& ink)
{
    for (int column = (rect.right() + 1) * scale - 1; column >= rect.left() * scale; --column) {
        if (inkInColumn(shot, scale, rect, column, ink))
            return column / scale;
    }
    return -1;
}

const QRect text1(143, 11, 187, 22);
const QRect text2(143, 66, 220, 33);
const QRect text16(363, 66, 66, 22);

TEST_F(WindowDrawing, StandInFacesKeepTheDesign)
{
    for (const Display& display : displays) {
        SCOPED_TRACE(display.label);
        const QImage shot = shotOn(display);
        ASSERT_EQ(shot.size(), QSize(640, 468) * display.scale);

        // Every digit of the row within 6 pixels of the stroke column of its
        // position, and all nine about equally far off.
        const std::vector<double> digits = inkRunMiddles(shot, display.scale, text2, magentaInk);
        ASSERT_EQ(digits.size(), 9u);
        std::vector<double> offsets;
        for (int position = 1; position <= 9; ++position) {
            const double offset = digits[std::size_t(position - 1)] - positionX(position);
            EXPECT_LE(std::abs(offset), 6.0) << "digit " << position << " is " << offset << " off its stroke";
            offsets.push_back(offset);
        }
        const auto [least, most] = std::minmax_element(offsets.begin(), offsets.end());
        EXPECT_LE(*most - *least, 4.0);

        // A caption that wraps leaves its end on the next line, below the
        // label's edge: the title shows up to its date's last digit, close to
        // the label's right edge, and the count's heading all four of its
        // characters, well past three of them.
        EXPECT_GE(rightmostInk(shot, display.scale, text1, redInk), text1.left() + text1.width() * 9 / 10);
        EXPECT_GE(rightmostInk(shot, display.scale, text16, redInk), text16.left() + text16.width() * 3 / 4);
    }
}

// At twice the scale the window is the same window twice as large: the
// form's own drawing, the diagrams, exactly its pixels doubled, and the text
// drawn afresh at the display's resolution rather than enlarged.
TEST_F(WindowDrawing, AScaledDisplayShowsTheWindowTwiceAsLarge)
{
    for (bool x : {false, true}) {
        SCOPED_TRACE(x ? "X display" : "offscreen");
        const QImage single = shotOn({"", x, 1});
        const QImage twice = shotOn({"", x, 2});
        ASSERT_EQ(single.size(), QSize(640, 468));
        ASSERT_EQ(twice.size(), QSize(1280, 936));

        // The diagrams lie between the buttons and the labels, clear of both.
        const QRect diagrams(positionX(1) - 3, 100, positionX(9) - positionX(1) + 7, 220);
        int differing = 0;
        for (int y = diagrams.top(); y <= diagrams.bottom(); ++y) {
            for (int column = diagrams.left(); column <= diagrams.right(); ++column) {
                const QRgb want = single.pixel(column, y);
                for (int dy = 0; dy < 2; ++dy) {
                    for (int dx = 0; dx < 2; ++dx)
                        differing += twice.pixel(2 * column + dx, 2 * y + dy) != want;
                }
            }
        }
        EXPECT_EQ(differing, 0) << "pixels of the diagrams differ from the single scale's, doubled";
        EXPECT_EQ(twice.pixel(2 * positionX(1), 2 * 110) & 0xFFFFFF, 0x000000u);

        // The title's yellow fills the label's rectangle doubled, no more.
        EXPECT_EQ(twice.pixel(2 * text1.left(), 2 * text1.top()) & 0xFFFFFF, 0xFFFF00u);
        EXPECT_EQ(twice.pixel(2 * text1.right() + 1, 2 * text1.bottom() + 1) & 0xFFFFFF, 0xFFFF00u);
        EXPECT_EQ(twice.pixel(2 * text1.left() - 1, 2 * text1.top()) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_EQ(twice.pixel(2 * text1.right() + 2, 2 * text1.bottom() + 1) & 0xFFFFFF, 0xFFFFFFu);

        // The digits stand as high again, and their edges fall between the
        // pixels of the single scale: an enlarged picture would repeat every
        // pixel in a block of four.
        auto inkRows = [](const QImage& shot, int scale) {
            int top = -1;
            int bottom = -1;
            for (int y = text2.top() * scale; y < (text2.bottom() + 1) * scale; ++y) {
                for (int column = text2.left() * scale; column < (text2.right() + 1) * scale; ++column) {
                    if (magentaInk(shot.pixel(column, y))) {
                        top = top < 0 ? y : top;
                        bottom = y;
                    }
                }
            }
            return bottom - top + 1;
        };
        EXPECT_NEAR(inkRows(twice, 2), 2 * inkRows(single, 1), 2);
        int unevenBlocks = 0;
        for (int y = text2.top(); y <= text2.bottom(); ++y) {
            for (int column = text2.left(); column <= text2.right(); ++column) {
                const QRgb first = twice.pixel(2 * column, 2 * y);
                unevenBlocks += twice.pixel(2 * column + 1, 2 * y) != first ||
                    twice.pixel(2 * column, 2 * y + 1) != first || twice.pixel(2 * column + 1, 2 * y + 1) != first;
            }
        }
        EXPECT_GT(unevenBlocks, 100);
    }
}

}  // namespace
}  // namespace minaris::test
