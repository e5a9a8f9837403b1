#include "runtime/qt/svg/SvgRecorder.h"

#include <QPainter>
#include <QRect>
#include <QSvgGenerator>
#include <type_traits>

extern "C" Q_DECL_EXPORT bool minarisRecordSvg(QIODevice& output, QSize size, const QString& title,
                                               MinarisSvgPainting paint, const void* picture)
{
    QSvgGenerator generator;
    generator.setOutputDevice(&output);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(title);
    // The document is complete only once the painter has ended.
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    paint(painter, picture);
    return painter.end();
}

// The recorder's type and the function agree.
static_assert(std::is_same_v<MinarisRecordSvg, decltype(&minarisRecordSvg)>);
