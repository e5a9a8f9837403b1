#include "tests/end_to_end/ScriptRunner.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QProcess>

namespace minaris::test {

DriverRun runDriver(const QByteArray& input, const QStringList& arguments)
{
    return runDriver(input, arguments, QProcessEnvironment::systemEnvironment());
}

DriverRun runDriver(const QByteArray& input, const QStringList& arguments, const QProcessEnvironment& environment)
{
    DriverRun run;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(MINARIS_SCRIPT), arguments);
    if (!process.waitForStarted(30000)) {
        ADD_FAILURE() << "minaris-script did not start: " << process.errorString().toStdString();
        return run;
    }
    process.write(input);
    process.closeWriteChannel();
    // A safety net only: a script here finishes in well under a second.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "minaris-script did not finish";
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.errors = QString::fromUtf8(process.readAllStandardError());
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            ADD_FAILURE() << "not a JSON object: " << line.toStdString();
        else
            run.lines << document.object();
    }
    return run;
}

namespace {

QByteArray scriptOf(const QStringList& steps)
{
    return (QStringList{QStringLiteral("clock 12:34:56")} + steps).join(QLatin1Char('\n')).toUtf8() + '\n';
}

}  // namespace

DriverRun runDriverSteps(const QStringList& steps, const QStringList& arguments)
{
    return runDriver(scriptOf(steps), arguments);
}

DriverRun runDriverSteps(const QStringList& steps, const QProcessEnvironment& environment)
{
    return runDriver(scriptOf(steps), {}, environment);
}

}  // namespace minaris::test
