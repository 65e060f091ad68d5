#pragma once

#include "core/channels/method_call_handler.h"
#include "core/channels/method_channels.h"
#include "core/errors/app_exception.h"

#include <QStringList>

#include <memory>

namespace test {

// The native side of a channel for one test: answers as set (or fails) and records each call.
// Installed on the channel for as long as the test holds it; the previous handler comes back.
class ScriptedMethodCallHandler : public MethodCallHandler {
public:
    QCoro::Task<QVariant> handle(QString method, QVariant arguments) override {
        methods.append(method);
        argumentsSeen.append(arguments);
        if (!failure.isEmpty())
            throw AppException(failure);
        co_return answer;
    }

    QVariant answer;
    QString failure;
    QStringList methods;
    QVariantList argumentsSeen;
};

class ScopedChannelHandler {
public:
    ScopedChannelHandler(QString channel, std::shared_ptr<MethodCallHandler> handler)
        : channel_(std::move(channel)), previous_(MethodChannels::instance().handler(channel_)) {
        MethodChannels::instance().setHandler(channel_, std::move(handler));
    }
    ScopedChannelHandler(const ScopedChannelHandler&) = delete;
    ScopedChannelHandler& operator=(const ScopedChannelHandler&) = delete;
    ~ScopedChannelHandler() { MethodChannels::instance().setHandler(channel_, previous_); }

private:
    QString channel_;
    std::shared_ptr<MethodCallHandler> previous_;
};

}  // namespace test
