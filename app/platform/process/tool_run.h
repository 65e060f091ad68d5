#pragma once

#include <QByteArray>

// How one run of a command-line tool ended.
struct ToolRun {
    enum class Status { finished, notFound, failedToStart, timedOut };

    Status status = Status::finished;
    int exitCode = -1;
    QByteArray output;
    QByteArray errorOutput;

    bool succeeded() const { return status == Status::finished && exitCode == 0; }
};
