/*
 * Asks the native side over a method channel and maps a boolean answer to inside or outside; any
 * exception, no answer or a non-boolean answer gives unknown.
 */
#include "core/consent/eea_region_bridge.h"

#include "core/lifetime/application_lifetime.h"

#include <QDebug>

#include <exception>

EeaRegionBridge& EeaRegionBridge::instance() {
    static EeaRegionBridge& bridge = ApplicationLifetime::keep(new EeaRegionBridge);
    return bridge;
}

QCoro::Task<EeaRegion> EeaRegionBridge::userIsFromEEA() {
    QVariant answer;
    try {
        answer = co_await channel_.invokeMethod(methodName);
    } catch (const std::exception& error) {
        qWarning().noquote() << "Failed to get userIsFromEEA:" << error.what();
        co_return EeaRegion::unknown;
    }
    // An invalid or null variant means no answer. Unlike the other failures, it prints no warning.
    if (!answer.isValid() || answer.isNull())
        co_return EeaRegion::unknown;
    if (answer.typeId() != QMetaType::Bool) {
        qWarning().noquote() << "Failed to get userIsFromEEA: not a boolean:" << answer.typeName();
        co_return EeaRegion::unknown;
    }
    const EeaRegion region = answer.toBool() ? EeaRegion::inside : EeaRegion::outside;
    co_return region;
}
