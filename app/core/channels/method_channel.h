#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariant>

// A named channel to the native side of the host application.
class MethodChannel {
public:
    explicit MethodChannel(QString name) : name_(std::move(name)) {}

    const QString& name() const { return name_; }

    // The handler's answer (invalid when absent); throws MissingPluginException when no handler
    // is installed, and whatever the handler throws.
    QCoro::Task<QVariant> invokeMethod(QString method, QVariant arguments = {}) const;

private:
    QString name_;
};
