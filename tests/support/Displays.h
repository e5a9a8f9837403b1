#pragma once
// The window's start-up picture on the displays players have, and the
// environments that put the script driver on them: Qt's offscreen platform
// with a screen large enough for the window at any scale, and an X server of
// a test's own.
#include <QImage>
#include <QJsonObject>
#include <QProcessEnvironment>

#include "tests/support/XServer.h"

namespace minaris::test {

struct Shot {
    QImage picture;
    QJsonObject screen;  // what Qt reported of the window's screen
};

// The client area at start-up and the screen it is on, as the driver reports
// them in the given environment.
Shot shotIn(const QProcessEnvironment& environment);

// A figure that Qt reported of the shot's screen ("devicePixelRatio", say);
// -1 when it is missing.
double reported(const Shot& shot, const char* key);

QProcessEnvironment offscreen(double scale = 1);
QProcessEnvironment onX(const XServer& server, double scale = 1);

// Pixels that differ by more than antialiasing would make them: a channel
// more than a quarter of its range apart.
int clearlyDifferentPixels(const QImage& a, const QImage& b);

}  // namespace minaris::test
