/*
 * Runs one tool as a QProcess in two timed waits: first for it to leave Starting, then for it to
 * stop, each allowed the full limit. The end is reported as a ToolRun: not found, failed to start,
 * timed out, or finished with its exit code and both outputs.
 */
#include "platform/process/tool_process.h"

#include "core/async/condition_wait.h"

#include <QProcess>
#include <QStandardPaths>

QCoro::Task<ToolRun> ToolProcess::run(QString program, QStringList arguments, std::chrono::milliseconds timeLimit,
                                      QByteArray input) {
    ToolRun run;
    // Resolved to a full path first, so a missing tool is reported as notFound without starting
    // anything.
    const QString executable = QStandardPaths::findExecutable(program);
    if (executable.isEmpty()) {
        run.status = ToolRun::Status::notFound;
        co_return run;
    }

    QProcess process;
    // Without input the child reads the null device and sees end of input at once.
    if (input.isEmpty())
        process.setStandardInputFile(QProcess::nullDevice());
    process.setProgram(executable);
    process.setArguments(arguments);
    process.start();
    auto starting = waitUntil(&process, &QProcess::stateChanged,
                              [&process] { return process.state() != QProcess::Starting; }, timeLimit);
    co_await std::move(starting);
    // Still Starting after the wait, or FailedToStart, counts as never started.
    if (process.state() == QProcess::Starting || process.error() == QProcess::FailedToStart) {
        run.status = ToolRun::Status::failedToStart;
        co_return run;
    }
    // Input is written only once the process runs, and closing the channel tells the tool that the
    // input has ended.
    if (!input.isEmpty()) {
        process.write(input);
        process.closeWriteChannel();
    }
    auto running = waitUntil(&process, &QProcess::stateChanged,
                             [&process] { return process.state() == QProcess::NotRunning; }, timeLimit);
    const bool finished = co_await std::move(running);
    // A tool still running at the limit is killed and waited for before the QProcess goes out of
    // scope.
    if (!finished) {
        process.kill();
        process.waitForFinished();
        run.status = ToolRun::Status::timedOut;
        co_return run;
    }
    // A crash gives exit code -1, so succeeded() is false even though the status stays finished.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = process.readAllStandardOutput();
    run.errorOutput = process.readAllStandardError();
    co_return run;
}
