#include "core/attribution/core_appsflyer_attribution.h"

CoreAppsflyerAttribution& CoreAppsflyerAttribution::instance() {
    static CoreAppsflyerAttribution attribution;
    return attribution;
}

QCoro::Task<> CoreAppsflyerAttribution::init() {
    calls_.record(QStringLiteral("init"));
    co_return;
}
