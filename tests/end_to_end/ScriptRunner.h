#pragma once
// Runs the real script driver on a script and gathers what it wrote: its exit
// code, each line of JSON on its standard output, and its standard error.
#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace minaris::test {

struct DriverRun {
    int exitCode = -1;
    QList<QJsonObject> lines;
    QString errors;
};

DriverRun runDriver(const QByteArray& input, const QStringList& arguments = {});

// The steps after a clock step, so that every run makes the same problem.
DriverRun runDriverSteps(const QStringList& steps, const QStringList& arguments = {});

}  // namespace minaris::test
