#pragma once

#include <QObject>

#include <exception>
#include <memory>

// The outcome of an asynchronous singleton's creation, and a signal for those waiting on it.
class AsyncReadiness : public QObject {
    Q_OBJECT
public:
    bool isSettled() const { return settled_; }
    const std::shared_ptr<void>& instance() const { return instance_; }
    const std::exception_ptr& failure() const { return failure_; }

    void succeed(std::shared_ptr<void> instance);
    void fail(std::exception_ptr failure);

Q_SIGNALS:
    void settled();

private:
    bool settled_ = false;
    std::shared_ptr<void> instance_;
    std::exception_ptr failure_;
};
