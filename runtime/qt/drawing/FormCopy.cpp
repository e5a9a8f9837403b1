#include "runtime/qt/drawing/FormCopy.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibrary>
#include <QMimeData>
#include <QPainter>
#include <QStringList>

#include "runtime/FormObjects.h"
#include "runtime/qt/drawing/SurfacePainting.h"
#include "runtime/qt/svg/SvgRecorder.h"
#include "runtime/qt/text/Cp932.h"
#include "runtime/qt/text/ShownText.h"

namespace minaris {

namespace {

// The SVG module's recorder, loaded the first time it is asked for: from the
// program's own folder (a build's), else from the library folder it is
// installed in beside the program's. Null when neither has it.
MinarisRecordSvg svgRecorder()
{
    static const MinarisRecordSvg recorder = [] {
        const QString programFolder = QCoreApplication::applicationDirPath();
        for (const QString& folder :
             {programFolder, programFolder + QStringLiteral("/" MINARIS_MODULE_FOLDER_FROM_PROGRAMS)}) {
            QLibrary module(folder + QStringLiteral("/" MINARIS_SVG_MODULE));
            if (module.load()) {
                if (auto found = reinterpret_cast<MinarisRecordSvg>(module.resolve(MINARIS_RECORD_SVG)))
                    return found;
                module.unload();
            }
        }
        return MinarisRecordSvg{};
    }();
    return recorder;
}

void paintPicture(QPainter& painter, const void* form)
{
    paintSurfacePicture(*static_cast<const Form*>(form)->surface(), painter);
}

}  // namespace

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
    const MinarisRecordSvg record = svgRecorder();
    if (!record)
        return {};
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!record(buffer, toQSize(form.surface()->pictureSize()), shownText(form.caption()), paintPicture, &form))
        return {};
    return data;
}

void copyTextScreen(const Form& form) { QGuiApplication::clipboard()->setText(textScreenAsText(form)); }

void copyPicture(const Form& form)
{
    auto* data = new QMimeData;
    data->setImageData(pictureAsBitmap(form));
    // Without the SVG module the copy is the bitmap alone.
    const QByteArray svg = pictureAsSvg(form);
    if (!svg.isEmpty())
        data->setData(QStringLiteral("image/svg+xml"), svg);
    QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace minaris
