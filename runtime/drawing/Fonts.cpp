#include "runtime/drawing/Fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace minaris {

namespace {

const QString proportionalFace = QStringLiteral("IPAPGothic");
const QString fixedFace = QStringLiteral("IPAGothic");

QStringList withJapaneseFallbacks(const QString& first, const QStringList& japanese)
{
    QStringList faces{first};
    for (const QString& family : japanese) {
        if (!faces.contains(family))
            faces << family;
    }
    return faces;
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
    if (!QFontDatabase::hasFamily(face)) {
        for (const QString& substitute : QFont::substitutes(face)) {
            if (QFontDatabase::hasFamily(substitute)) {
                installed = substitute;
                break;
            }
        }
    }
    known.insert(face, installed);
    return installed;
}

int controlFontPixels(int points)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    double pixels = screen ? screen->geometry().height() : 768;
    double millimetres = screen ? screen->physicalSize().height() : 0;
    if (millimetres <= 0)
        millimetres = pixels * 25.4 / 96.0;
    return int(std::lround(points * pixels * 254.0 / (millimetres * 720.0)));
}

QFont systemFont()
{
    QFont font(proportionalFace);
    font.setPixelSize(controlFontPixels(9));
    return font;
}

QFont systemFixedFont()
{
    QFont font(fixedFace);
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(16);
    return font;
}

}  // namespace minaris
