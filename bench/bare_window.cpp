// The yardstick for start-up: one window with the same 22 widgets as the
// game's main form (kinds, captions, places, faces and sizes) and nothing
// else. It shows the window, paints it and ends.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace {

struct Widget {
    char kind;  // 'L' label, 'B' button, 'E' edit box
    const char* caption;
    int left, top, width, height;
    const char* face;
    int points;
};

const Widget widgets[] = {
    {'L', "ミナリス　2003/02/10", 143, 11, 187, 22, "IPAPGothic", 16},
    {'L', "１  2  3  4  5  6  7  8  9", 143, 66, 220, 33, "IPAPGothic", 16},
    {'B', "Ｆ１", 44, 110, 77, 22, "IPAPGothic", 12},
    {'B', "Ｆ２", 44, 154, 77, 22, "IPAPGothic", 12},
    {'B', "Ｆ３", 44, 198, 77, 22, "IPAPGothic", 12},
    {'B', "Ｆ４", 44, 242, 77, 22, "IPAPGothic", 12},
    {'B', "Ｆ５", 44, 286, 77, 22, "IPAPGothic", 12},
    {'B', "問題作成", 44, 341, 77, 22, "IPAPGothic", 10},
    {'B', "解答", 44, 429, 77, 22, "IPAPGothic", 10},
    {'E', " 6", 132, 341, 44, 22, "IPAPGothic", 10},
    {'L', "          ", 374, 110, 253, 33, "IPAGothic", 16},
    {'L', "          ", 374, 154, 253, 33, "IPAGothic", 16},
    {'L', "          ", 374, 198, 253, 33, "IPAGothic", 16},
    {'L', "          ", 374, 242, 253, 33, "IPAGothic", 16},
    {'L', "4 3 2 1 5 6 7 8 9 ", 374, 286, 253, 33, "IPAGothic", 16},
    {'L', "変換回数", 363, 66, 66, 22, "IPAPGothic", 12},
    {'L', " 0", 473, 66, 154, 22, "IPAPGothic", 13},
    {'B', "やり直し", 209, 341, 77, 22, "IPAPGothic", 10},
    {'L', " 操作順序", 44, 385, 77, 22, "IPAPGothic", 10},
    {'L', "support.minaris.puzzle@example.invalid", 418, 22, 198, 22, "IPAGothic", 10},
    {'L', "", 132, 385, 495, 22, "IPAGothic", 14},
    {'L', "", 132, 429, 484, 22, "IPAGothic", 14},
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Points at the desktop's logical resolution, 96 pixels to the inch, as the
    // game sizes its fonts.
    const double pixelsPerPoint = 96.0 / 72.0;
    QWidget window;
    window.setWindowTitle(QString::fromUtf8("ミナリス"));
    window.setGeometry(19, 56, 640, 468);
    for (const Widget& w : widgets) {
        QWidget* widget = nullptr;
        const QString caption = QString::fromUtf8(w.caption);
        if (w.kind == 'L')
            widget = new QLabel(caption, &window);
        else if (w.kind == 'B')
            widget = new QPushButton(caption, &window);
        else
            widget = new QLineEdit(caption, &window);
        QFont font(QString::fromLatin1(w.face));
        font.setPixelSize(int(std::lround(w.points * pixelsPerPoint)));
        widget->setFont(font);
        widget->setGeometry(w.left, w.top, w.width, w.height);
    }
    window.show();
    QCoreApplication::processEvents();
    return 0;
}
