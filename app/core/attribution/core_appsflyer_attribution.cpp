#include "core/attribution/core_appsflyer_attribution.h"

#include "core/config/service_configuration.h"

CoreAppsflyerAttribution& CoreAppsflyerAttribution::instance() {
    static CoreAppsflyerAttribution attribution;
    return attribution;
}

QCoro::Task<> CoreAppsflyerAttribution::init() {
    calls_.record(QStringLiteral("init"));
    co_return;
}

QCoro::Task<QString> CoreAppsflyerAttribution::shareApp() {
    calls_.record(QStringLiteral("shareApp"));
    co_return ServiceConfiguration::instance().value(QStringLiteral("store_page_url")).trimmed();
}
