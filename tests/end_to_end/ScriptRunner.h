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

// Where the driver runs: its environment, and the program that starts it
// (xvfb-run, say), if any, with that program's own arguments.
struct DriverDisplay {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QStringList launcher;
};

DriverRun runDriver(const QByteArray& input, const QStringList& arguments, const DriverDisplay& display);

// The steps after a clock step, so that every run makes the same problem.
DriverRun runDriverSteps(const QStringList& steps, const QStringList& arguments = {});
DriverRun runDriverSteps(const QStringList& steps, const DriverDisplay& display);

}  // namespace minaris::test
