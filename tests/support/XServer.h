#pragma once
// An X server of a test's own (Xvfb), on a display number that the server
// picks itself and writes out, so that tests running side by side never meet.
#include <QProcess>
#include <QString>
#include <QStringList>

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

}  // namespace minaris::test
