#include "tests/support/XServer.h"

#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QThread>

namespace minaris::test {

XServer::XServer(const QString& screen, const QStringList& options)
{
    server_.start(QStringLiteral("Xvfb"),
                  QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                              QStringLiteral("0"), screen, QStringLiteral("-nolisten"), QStringLiteral("tcp")} +
                      options);
    if (!server_.waitForStarted(10000))
        return;
    QElapsedTimer timer;
    timer.start();
    while (!server_.canReadLine() && timer.elapsed() < 10000)
        server_.waitForReadyRead(100);
    const QString number = QString::fromLatin1(server_.readLine()).trimmed();
    if (!number.isEmpty())
        display_ = QLatin1Char(':') + number;
}

XServer::~XServer()
{
    server_.kill();
    server_.waitForFinished();
}

QString windowTreeOnceFound(const QString& display, const std::function<bool(const QString& tree)>& found)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    QString tree;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 20000) {
        QProcess info;
        info.setProcessEnvironment(environment);
        info.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
        info.waitForFinished(5000);
        tree = QString::fromUtf8(info.readAllStandardOutput());
        if (found(tree))
            break;
        QThread::msleep(100);
    }
    return tree;
}

}  // namespace minaris::test
