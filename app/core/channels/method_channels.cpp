#include "core/channels/method_channels.h"

#include "platform/channels/desktop_channel_handlers.h"

MethodChannels& MethodChannels::instance() {
    static MethodChannels channels = [] {
        MethodChannels created;
        installDesktopChannelHandlers(created);
        return created;
    }();
    return channels;
}

void MethodChannels::setHandler(const QString& channel, std::shared_ptr<MethodCallHandler> handler) {
    if (handler)
        handlers_.insert(channel, std::move(handler));
    else
        handlers_.remove(channel);
}

std::shared_ptr<MethodCallHandler> MethodChannels::handler(const QString& channel) const {
    return handlers_.value(channel);
}
