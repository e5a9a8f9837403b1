// Font descriptions as Qt fonts: the stand-in face and its stretch, and only
// the attributes that a description sets.
#include "runtime/drawing/FontDescription.h"

#include <gtest/gtest.h>

#include <QFont>

#include "runtime/qt/drawing/Fonts.h"

namespace minaris {
namespace {

TEST(FontDescription, BecomesTheQtFontOfItsStandIn)
{
    struct Row {
        const char* label;
        FontDescription description;
        bool bold, italic, underline, strikeout, fixedPitch;
    };
    auto described = [](const char* face, int pixels) {
        FontDescription font;
        font.face = face;
        font.pixelSize = pixels;
        return font;
    };
    FontDescription bold = described("IPAPGothic", 14);
    bold.bold = true;
    FontDescription lined = described("IPAGothic", 12);
    lined.italic = lined.underline = lined.strikeout = true;
    FontDescription fixed = described("ＭＳ ゴシック", 16);
    fixed.pitchAndFamily = FontDescription::FixedPitch | FontDescription::Modern;
    const Row rows[] = {
        {"an installed face as it is", described("IPAPGothic", 20), false, false, false, false, false},
        {"bold", bold, true, false, false, false, false},
        {"italic, underlined and struck out", lined, false, true, true, true, false},
        {"a fixed pitch asked for", fixed, false, false, false, false, true},
        {"a described face that the layout measures", described("ＭＳ Ｐゴシック", 21), false, false, false, false,
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const QFont font = toQFont(row.description);
        const QString face = QString::fromStdString(row.description.face);
        EXPECT_EQ(font.family(), installedFace(face));
        EXPECT_EQ(font.pixelSize(), row.description.pixelSize);
        EXPECT_EQ(font.bold(), row.bold);
        EXPECT_EQ(font.italic(), row.italic);
        EXPECT_EQ(font.underline(), row.underline);
        EXPECT_EQ(font.strikeOut(), row.strikeout);
        EXPECT_EQ(font.fixedPitch(), row.fixedPitch);
        const int stretch = standInStretch(face, font);
        EXPECT_EQ(font.stretch(), stretch == QFont::Unstretched ? int(QFont::AnyStretch) : stretch);
    }
}

TEST(FontDescription, TheStartingFontsAreTheSystemOnes)
{
    EXPECT_EQ(QString::fromStdString(systemFontDescription().face), systemFont().family());
    EXPECT_EQ(systemFontDescription().pixelSize, systemFont().pixelSize());
    EXPECT_EQ(systemFontDescription().pixelSize, controlFontPixels(9));
    EXPECT_EQ(QString::fromStdString(systemFixedFontDescription().face), systemFixedFont().family());
    EXPECT_EQ(systemFixedFontDescription().pixelSize, systemFixedFont().pixelSize());
}

}  // namespace
}  // namespace minaris
