#pragma once
// A Wayland compositor of a test's own: weston's headless back end, drawing
// with pixman into memory, on a socket in a runtime folder of its own (mode
// 0700, as the protocol wants it), so that tests side by side never meet. Or,
// given an X display, weston's X11 back end in a window there with its
// desktop shell: a real seat, whose keyboard and pointer are the X server's,
// as a player's desktop has one.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace minaris::test {

class WaylandCompositor {
public:
    // An output of the given size and scale (a whole number, as weston's are).
    explicit WaylandCompositor(int width = 1600, int height = 1200, int scale = 1, const QString& xDisplay = {});
    ~WaylandCompositor();
    WaylandCompositor(const WaylandCompositor&) = delete;
    WaylandCompositor& operator=(const WaylandCompositor&) = delete;

    // Whether its socket is there to connect to.
    bool running() const { return running_; }
    // What went wrong, from weston's log, when it is not.
    QString log() const;
    // The environment of a Qt client on it: the runtime folder, the socket's
    // name, the Wayland platform, and no X display to fall back on.
    QProcessEnvironment clientEnvironment() const;

private:
    QTemporaryDir runtimeFolder_;
    QProcess weston_;
    bool running_ = false;
};

}  // namespace minaris::test
