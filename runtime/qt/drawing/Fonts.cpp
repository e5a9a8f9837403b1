#include "runtime/qt/drawing/Fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/drawing/ScaleModes.h"

namespace minaris {

namespace {

// Whether the font database has a family, asked once a name: each question
// goes through the system's font configuration, which costs more than the
// rest of reading the form's fonts.
bool familyInstalled(const QString& family)
{
    static QHash<QString, bool> known;
    auto it = known.constFind(family);
    if (it == known.constEnd())
        it = known.insert(family, QFontDatabase::hasFamily(family));
    return *it;
}

const QString proportionalFace = QString::fromStdString(systemFontDescription().face);
const QString fixedFace = QString::fromStdString(systemFixedFontDescription().face);

QStringList withJapaneseFallbacks(const QString& first, const QStringList& japanese)
{
    QStringList faces{first};
    for (const QString& family : japanese) {
        if (!faces.contains(family))
            faces << family;
    }
    return faces;
}

// Lines whose width the main form's layout relies on, each in the face it is
// described in: set at the size given, the line spans at most, or at least, so
// many pixels. IPA P Gothic sets both wider than the faces it stands for
// (its digits alone take 0.63 of the font's height), so a face's stand-in is
// narrowed by the horizontal stretch that brings its line to its width.
enum class Bound { AtMost, AtLeast };
struct LineWidth {
    QStringList faces;
    QString line;
    int points;
    double pixels;
    Bound bound;
};

const std::vector<LineWidth>& lineWidths()
{
    static const std::vector<LineWidth> widths = {
        // The title, date included, on its one line of 187 pixels.
        {{QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic")},
         QStringLiteral("ミナリス　2003/02/10"),
         16,
         187,
         Bound::AtMost},
        // The row of positions: two blanks and a digit every 22 pixels, the
        // pitch of the strokes that hang below it. The row is centred in its
        // label, which sets it a few pixels right of the strokes; a pitch below
        // 22 would move its first digit further off, so the pitch is at least 22.
        {{QStringLiteral("ＤＨＰ平成ゴシックW5")},
         QStringLiteral("  2  3  4  5  6  7  8  9"),
         16,
         8 * 22,
         Bound::AtLeast},
    };
    return widths;
}

// The narrowest a stand-in is made: further than this the face would no
// longer read as itself.
constexpr int narrowestStretch = 50;

// The font a line is measured in: the stand-in at the line's size, with
// nothing else that changes a glyph's advance. It is built on the font of
// the control that asks, whose other attributes (its style hint) only steer
// the choice of a face when the stand-in is missing: so the measure at the
// stretch that fits is made with the font the control then draws with, and
// both use one font engine, which is costly to set up.
QFont measuringFont(const LineWidth& width, const QFont& controlFont)
{
    QFont plain(installedFace(width.faces.first()));
    plain.setPixelSize(controlFontPixels(width.points));
    if (!familyInstalled(plain.family()))
        return plain;
    QFont font = controlFont;
    font.setFamily(plain.family());
    font.setPixelSize(plain.pixelSize());
    font.setWeight(plain.weight());
    font.setStyle(plain.style());
    font.setFixedPitch(plain.fixedPitch());
    font.setStyleStrategy(plain.styleStrategy());
    font.setHintingPreference(plain.hintingPreference());
    font.setCapitalization(plain.capitalization());
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    font.setWordSpacing(0);
    font.setKerning(plain.kerning());
    return font;
}

int fittedStretch(const LineWidth& width, const QFont& controlFont)
{
    QFont font = measuringFont(width, controlFont);
    auto span = [&](int stretch) {
        font.setStretch(stretch);
        return QFontMetricsF(font).horizontalAdvance(width.line);
    };
    const bool atMost = width.bound == Bound::AtMost;
    auto fits = [&](int stretch) {
        const double pixels = span(stretch);
        return atMost ? pixels <= width.pixels : pixels >= width.pixels;
    };
    const double natural = span(QFont::Unstretched);
    if (natural <= width.pixels || natural <= 0)
        return QFont::Unstretched;
    // The width goes almost in proportion with the stretch: the proportion,
    // rounded to the side the bound allows, and a step further while the
    // bound still does not hold.
    const double proportion = 100 * width.pixels / natural;
    int stretch = std::clamp(int(atMost ? std::floor(proportion) : std::ceil(proportion)), narrowestStretch,
                             int(QFont::Unstretched));
    while (!fits(stretch) && stretch > narrowestStretch && stretch < QFont::Unstretched)
        stretch += atMost ? -1 : 1;
    return stretch;
}

}  // namespace

void installFontSubstitutions()
{
    const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
    const QStringList proportional = withJapaneseFallbacks(proportionalFace, japanese);
    const QStringList fixed = withJapaneseFallbacks(fixedFace, japanese);
    for (const char* face : {"ＭＳ Ｐゴシック", "ＤＨＰ平成ゴシックW5", "MS PGothic", "MS UI Gothic"})
        QFont::insertSubstitutions(QString::fromUtf8(face), proportional);
    for (const char* face : {"ＭＳ ゴシック", "FixedSys", "MS Gothic", "Terminal"})
        QFont::insertSubstitutions(QString::fromUtf8(face), fixed);
}

QString installedFace(const QString& face)
{
    static QHash<QString, QString> known;
    auto it = known.constFind(face);
    if (it != known.constEnd())
        return *it;
    QString installed = face;
    if (!familyInstalled(face)) {
        for (const QString& substitute : QFont::substitutes(face)) {
            if (familyInstalled(substitute)) {
                installed = substitute;
                break;
            }
        }
    }
    known.insert(face, installed);
    return installed;
}

int standInStretch(const QString& face, const QFont& controlFont)
{
    for (const LineWidth& width : lineWidths()) {
        if (!width.faces.contains(face))
            continue;
        static QHash<QString, int> fitted;
        auto it = fitted.constFind(face);
        if (it == fitted.constEnd())
            it = fitted.insert(face,
                               familyInstalled(face) ? int(QFont::Unstretched) : fittedStretch(width, controlFont));
        return *it;
    }
    return QFont::Unstretched;
}

QFont toQFont(const FontDescription& description)
{
    const QString described = QString::fromStdString(description.face);
    QFont font(installedFace(described));
    font.setPixelSize(std::max(1, description.pixelSize));
    if (description.bold)
        font.setWeight(QFont::Bold);
    if (description.italic)
        font.setItalic(true);
    if (description.underline)
        font.setUnderline(true);
    if (description.strikeout)
        font.setStrikeOut(true);
    if (description.pitch() == FontDescription::FixedPitch)
        font.setFixedPitch(true);
    const int stretch = standInStretch(described, font);
    if (stretch != QFont::Unstretched)
        font.setStretch(stretch);
    return font;
}

QFont systemFont()
{
    const FontDescription described = systemFontDescription();
    QFont font(QString::fromStdString(described.face));
    font.setPixelSize(described.pixelSize);
    return font;
}

QFont systemFixedFont()
{
    const FontDescription described = systemFixedFontDescription();
    QFont font(QString::fromStdString(described.face));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(described.pixelSize);
    return font;
}

}  // namespace minaris
