// minaris-render-icon: draws the game's SVG icon as a square PNG of a given
// size, for the icon themes' fixed-size folders, and optionally the same PNG's
// pixels as they decode (ARGB32, a 32-bit word a pixel in the machine's order,
// row after row), which the program carries built in so that its window's
// icon needs no decoding on the way to the first paint.
//
//   minaris-render-icon --svg FILE --png FILE --size PIXELS [--pixels FILE]
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    const char* svg = nullptr;
    const char* png = nullptr;
    const char* pixels = nullptr;
    int size = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--svg") == 0)
            svg = argv[i + 1];
        else if (std::strcmp(argv[i], "--png") == 0)
            png = argv[i + 1];
        else if (std::strcmp(argv[i], "--pixels") == 0)
            pixels = argv[i + 1];
        else if (std::strcmp(argv[i], "--size") == 0)
            size = std::atoi(argv[i + 1]);
    }
    if (!svg || !png || size <= 0 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: minaris-render-icon --svg FILE --png FILE --size PIXELS [--pixels FILE]\n");
        return 2;
    }

    // Drawing needs no screen.
    int appArgc = 3;
    char platformOption[] = "-platform";
    char platform[] = "offscreen";
    char* appArgv[] = {argv[0], platformOption, platform, nullptr};
    QGuiApplication application(appArgc, appArgv);

    QSvgRenderer renderer(QString::fromLocal8Bit(svg));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "cannot read the icon %s\n", svg);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    if (!image.save(QString::fromLocal8Bit(png), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", png);
        return 1;
    }
    if (pixels) {
        // The PNG as it reads back, so that the pixels are those that
        // decoding it gives.
        const QImage decoded = QImage(QString::fromLocal8Bit(png)).convertToFormat(QImage::Format_ARGB32);
        std::FILE* out = std::fopen(pixels, "wb");
        const std::size_t bytes = std::size_t(decoded.sizeInBytes());
        if (decoded.bytesPerLine() != 4 * size || !out || std::fwrite(decoded.constBits(), 1, bytes, out) != bytes ||
            std::fclose(out) != 0) {
            std::fprintf(stderr, "cannot write %s\n", pixels);
            return 1;
        }
    }
    return 0;
}
