#pragma once

#include "platform/process/tool_run.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <chrono>

// Runs a command-line tool found on the PATH with an argument list (never through a shell) and a
// time limit after which it is killed. Its standard input holds `input`, or nothing; secrets go
// there, never into the argument list that every local user can read.
class ToolProcess {
public:
    static QCoro::Task<ToolRun> run(QString program, QStringList arguments, std::chrono::milliseconds timeLimit,
                                    QByteArray input = {});
};
