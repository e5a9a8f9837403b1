// minaris-render-icon: draws the game's SVG icon as a square PNG of a given
// size, for the icon themes' fixed-size folders.
//
//   minaris-render-icon --svg FILE --png FILE --size PIXELS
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
    int size = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--svg") == 0)
            svg = argv[i + 1];
        else if (std::strcmp(argv[i], "--png") == 0)
            png = argv[i + 1];
        else if (std::strcmp(argv[i], "--size") == 0)
            size = std::atoi(argv[i + 1]);
    }
    if (!svg || !png || size <= 0 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: minaris-render-icon --svg FILE --png FILE --size PIXELS\n");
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
    return 0;
}
