#pragma once
// Runs a program to its end and gathers what it wrote, for the tests that run
// the real game, the script driver and the tools as a user would.
#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace minaris::test {

struct ProcessRun {
    int exitCode = -1;  // -1 too when the program crashed or was stopped
    QByteArray output;
    QByteArray errors;
};

struct ProcessInput {
    QByteArray standardInput;  // written whole, then the channel is closed
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A safety net, not a measure: the programs end well within it. One still
    // running then is killed and the test fails.
    int timeoutMs = 60000;
};

ProcessRun runProcess(const QString& program, const QStringList& arguments, const ProcessInput& input = {});

}  // namespace minaris::test
