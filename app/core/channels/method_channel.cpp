#include "core/channels/method_channel.h"

#include "core/channels/method_channels.h"
#include "core/channels/missing_plugin_exception.h"

QCoro::Task<QVariant> MethodChannel::invokeMethod(QString method, QVariant arguments) const {
    const std::shared_ptr<MethodCallHandler> handler = MethodChannels::instance().handler(name_);
    if (!handler)
        throw MissingPluginException(name_, method);
    // Held until the call completes, so replacing the handler meanwhile does not end it.
    const QVariant answer = co_await handler->handle(method, std::move(arguments));
    co_return answer;
}
