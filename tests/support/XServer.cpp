#include "tests/support/XServer.h"

#include <QElapsedTimer>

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

}  // namespace minaris::test
