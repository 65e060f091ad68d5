#pragma once

#include "core/channels/method_channel.h"
#include "core/consent/eea_region.h"

#include <QCoro/QCoroTask>

// Asks the native side whether the user is in the European Economic Area.
class EeaRegionBridge {
public:
    static inline const QString channelName = QStringLiteral("eea_region_bridge");
    static inline const QString methodName = QStringLiteral("userIsFromEEA");

    static EeaRegionBridge& instance();

    // Inside or outside as the native side answers; unknown when it fails, gives no answer or an
    // answer that is not a boolean (printed as a diagnostic line).
    QCoro::Task<EeaRegion> userIsFromEEA();

private:
    EeaRegionBridge() = default;

    MethodChannel channel_{channelName};
};
