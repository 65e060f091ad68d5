/*
 * Only the bridge's single method is answered; any other name throws MissingPluginException naming
 * the channel. The region is looked up in the configuration on every call and is never kept
 * between calls.
 */
#include "platform/consent/desktop_eea_region_handler.h"

#include "core/channels/missing_plugin_exception.h"
#include "core/config/service_configuration.h"
#include "core/consent/eea_region_bridge.h"

QCoro::Task<QVariant> DesktopEeaRegionHandler::handle(QString method, QVariant) {
    if (method != EeaRegionBridge::methodName)
        throw MissingPluginException(EeaRegionBridge::channelName, method);
    const QString region = ServiceConfiguration::instance().value(QStringLiteral("eea_region"));
    if (region == QLatin1String("inside"))
        co_return QVariant(true);
    if (region == QLatin1String("outside"))
        co_return QVariant(false);
    // An invalid QVariant, so an unset or unknown value is kept apart from "outside".
    co_return QVariant();
}
