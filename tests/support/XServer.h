#pragma once
// An X server of a test's own (Xvfb), on a display number that the server
// picks itself and writes out, so that tests running side by side never meet.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

namespace minaris::test {

class XServer {
public:
    // A screen of the given size, "WIDTHxHEIGHTxDEPTH", and Xvfb's further
    // options ("-dpi", "157", say).
    explicit XServer(const QString& screen = QStringLiteral("800x600x24"), const QStringList& options = {});
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // As DISPLAY names it; empty when the server did not start.
    QString display() const { return display_; }

private:
    QProcess server_;
    QString display_;
};

// The display's window tree as xwininfo lists it (`xwininfo -root -tree`),
// listed again every 100 ms for up to 20 s until `found` takes it, as a
// window shows up a while after its program starts; the last listing when it
// never does.
QString windowTreeOnceFound(const QString& display, const std::function<bool(const QString& tree)>& found);

}  // namespace minaris::test
