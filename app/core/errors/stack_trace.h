#pragma once

#include <QString>
#include <QStringList>

// The call stack at the point an error was caught, as text frames for error reports.
class StackTrace {
public:
    StackTrace() = default;
    explicit StackTrace(QStringList frames) : frames_(std::move(frames)) {}

    static StackTrace current();

    const QStringList& frames() const { return frames_; }
    QString toString() const { return frames_.join(QLatin1Char('\n')); }

private:
    QStringList frames_;
};
