#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// Carries encoded messages to the native side of the app's bridges, one channel per method.
class BinaryMessenger {
public:
    virtual ~BinaryMessenger() = default;
    // The native side's reply; none when nothing answers on the channel.
    virtual QCoro::Task<std::optional<QByteArray>> send(QString channel, QByteArray message) = 0;
};
