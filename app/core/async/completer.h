#pragma once

#include <QCoro/QCoroTask>
#include <QObject>

#include <exception>
#include <memory>

// A one-shot outcome that several callers can wait for: completed, or failed with an error
// that every waiter then sees.
class Completer : public QObject {
    Q_OBJECT
public:
    bool isCompleted() const { return completed_; }

    // Waits until the completer is settled; rethrows its failure.
    static QCoro::Task<> future(std::shared_ptr<Completer> completer);

    // Only the first outcome counts; later calls do nothing.
    Q_SLOT void complete();
    void fail(std::exception_ptr failure);

Q_SIGNALS:
    void settled();

private:
    bool completed_ = false;
    std::exception_ptr failure_;
};
