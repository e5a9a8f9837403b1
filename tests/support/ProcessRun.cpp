/*
 * Starts a program, feeds it its input, waits for its end and returns its exit code and output; a
 * failed start or a timeout is recorded as a test failure and returns the default result, with
 * exit code -1.
 */
#include "tests/support/ProcessRun.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>

namespace minaris::test {

ProcessRun runProcess(const QString& program, const QStringList& arguments, const ProcessInput& input)
{
    const std::string name = QFileInfo(program).fileName().toStdString();
    ProcessRun run;
    QProcess process;
    process.setProcessEnvironment(input.environment);
    process.start(program, arguments);
    if (!process.waitForStarted(input.timeoutMs)) {
        ADD_FAILURE() << name << " did not start: " << process.errorString().toStdString();
        return run;
    }
    process.write(input.standardInput);
    // Signals the end of input; a program that reads to the end would otherwise wait until the
    // timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(input.timeoutMs)) {
        process.kill();
        // Lets the killed process end before the QProcess is destroyed.
        process.waitForFinished();
        ADD_FAILURE() << name << " did not finish";
        return run;
    }
    // After a crash exitCode() means nothing, so -1 takes its place.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = process.readAllStandardOutput();
    run.errors = process.readAllStandardError();
    return run;
}

}  // namespace minaris::test
