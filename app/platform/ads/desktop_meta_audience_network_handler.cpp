/*
 * Answers only setAdvertiserTrackingEnabled with a boolean argument, recording the method name and
 * "true" or "false"; any other method or argument type throws MissingPluginException.
 */
#include "platform/ads/desktop_meta_audience_network_handler.h"

#include "core/channels/missing_plugin_exception.h"

QCoro::Task<QVariant> DesktopMetaAudienceNetworkHandler::handle(QString method, QVariant arguments) {
    if (method != QLatin1String("setAdvertiserTrackingEnabled") || arguments.typeId() != QMetaType::Bool)
        throw MissingPluginException(channelName, method);
    calls_.record(method + QLatin1Char(' ') + (arguments.toBool() ? QStringLiteral("true") : QStringLiteral("false")));
    co_return QVariant();
}
