#include "runtime/qt/drawing/FormCopy.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QStringList>
#include <QSvgGenerator>

#include "runtime/FormObjects.h"
#include "runtime/qt/drawing/SurfacePainting.h"
#include "runtime/qt/text/Cp932.h"
#include "runtime/qt/text/ShownText.h"

namespace minaris {

QString textScreenAsText(const Form& form)
{
    QStringList rows;
    for (const Text& row : form.textScreenText())
        rows << fromCp932(row);
    return rows.join(QLatin1Char('\n'));
}

QImage pictureAsBitmap(const Form& form)
{
    QImage image(toQSize(form.surface()->pictureSize()), QImage::Format_RGB32);
    // Whatever the picture leaves unpainted reads as paper, not as garbage.
    image.fill(Qt::white);
    QPainter painter(&image);
    paintSurfacePicture(*form.surface(), painter);
    return image;
}

QByteArray pictureAsSvg(const Form& form)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    const QSize size = toQSize(form.surface()->pictureSize());
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(shownText(form.caption()));
    {
        // The document is complete only once the painter has ended.
        QPainter painter(&generator);
        paintSurfacePicture(*form.surface(), painter);
    }
    return data;
}

void copyTextScreen(const Form& form) { QGuiApplication::clipboard()->setText(textScreenAsText(form)); }

void copyPicture(const Form& form)
{
    auto* data = new QMimeData;
    data->setImageData(pictureAsBitmap(form));
    data->setData(QStringLiteral("image/svg+xml"), pictureAsSvg(form));
    QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace minaris
