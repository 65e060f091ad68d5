#pragma once

#include "core/channels/method_call_handler.h"

#include <QHash>
#include <QString>

#include <memory>

// The process-wide table of channel handlers. It starts with this machine's native side of each
// channel; tests install their own.
class MethodChannels {
public:
    static MethodChannels& instance();

    // Replaces the channel's handler; a null handler removes it.
    void setHandler(const QString& channel, std::shared_ptr<MethodCallHandler> handler);
    std::shared_ptr<MethodCallHandler> handler(const QString& channel) const;

private:
    MethodChannels() = default;

    QHash<QString, std::shared_ptr<MethodCallHandler>> handlers_;
};
