/*
 * Registers the desktop method-channel handlers: one for the EEA region bridge's channel and one
 * for the ad network handler's channel, each under its own channel name.
 */
#include "platform/channels/desktop_channel_handlers.h"

#include "core/channels/method_channels.h"
#include "core/consent/eea_region_bridge.h"
#include "platform/ads/desktop_meta_audience_network_handler.h"
#include "platform/consent/desktop_eea_region_handler.h"

void installDesktopChannelHandlers(MethodChannels& channels) {
    channels.setHandler(EeaRegionBridge::channelName, std::make_shared<DesktopEeaRegionHandler>());
    channels.setHandler(DesktopMetaAudienceNetworkHandler::channelName,
                        std::make_shared<DesktopMetaAudienceNetworkHandler>());
}
