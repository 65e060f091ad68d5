#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariant>

// The native side of a method channel: answers the calls made on it. An invalid QVariant is
// an absent answer; a failure is thrown.
class MethodCallHandler {
public:
    virtual ~MethodCallHandler() = default;
    virtual QCoro::Task<QVariant> handle(QString method, QVariant arguments) = 0;
};
