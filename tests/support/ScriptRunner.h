#pragma once
// Runs the real script driver on a script and gathers what it wrote: its exit
// code, each line of JSON on its standard output, and its standard error.
#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace minaris::test {

struct DriverRun {
    int exitCode = -1;
    QList<QJsonObject> lines;
    QString errors;
};

DriverRun runDriver(const QByteArray& input, const QStringList& arguments = {});

// The driver run in an environment of its own: on another platform or
// display, say.
DriverRun runDriver(const QByteArray& input, const QStringList& arguments, const QProcessEnvironment& environment);

// The steps after a clock step, so that every run makes the same problem.
DriverRun runDriverSteps(const QStringList& steps, const QStringList& arguments = {});
DriverRun runDriverSteps(const QStringList& steps, const QProcessEnvironment& environment);

}  // namespace minaris::test
