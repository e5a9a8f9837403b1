#include "tests/support/ScriptRunner.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include "tests/support/ProcessRun.h"

namespace minaris::test {

DriverRun runDriver(const QByteArray& input, const QStringList& arguments)
{
    return runDriver(input, arguments, QProcessEnvironment::systemEnvironment());
}

DriverRun runDriver(const QByteArray& input, const QStringList& arguments, const QProcessEnvironment& environment)
{
    const ProcessRun process = runProcess(QStringLiteral(MINARIS_SCRIPT), arguments, {input, environment});
    DriverRun run;
    run.exitCode = process.exitCode;
    run.errors = QString::fromUtf8(process.errors);
    for (const QByteArray& line : process.output.split('\n')) {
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
