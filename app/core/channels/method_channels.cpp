/*
 * Holds one handler per channel name; a name with no entry answers a null pointer, which
 * MethodChannel turns into MissingPluginException.
 */
#include "core/channels/method_channels.h"

#include "core/lifetime/application_lifetime.h"
#include "platform/channels/desktop_channel_handlers.h"

MethodChannels& MethodChannels::instance() {
    // The lambda runs once, so the desktop handlers are installed before any caller sees the
    // table.
    static MethodChannels& channels = []() -> MethodChannels& {
        auto& created = ApplicationLifetime::keep(new MethodChannels);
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
