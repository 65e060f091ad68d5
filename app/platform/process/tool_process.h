#pragma once

#include "platform/process/tool_run.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <chrono>

// Runs a command-line tool found on the PATH with an argument list (never through a shell),
// with nothing on its input and a time limit after which it is killed.
class ToolProcess {
public:
    static QCoro::Task<ToolRun> run(QString program, QStringList arguments, std::chrono::milliseconds timeLimit);
};
