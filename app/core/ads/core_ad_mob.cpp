#include "core/ads/core_ad_mob.h"

CoreAdMob& CoreAdMob::instance() {
    static CoreAdMob adapter;
    return adapter;
}

QCoro::Task<> CoreAdMob::init() {
    calls_.record(QStringLiteral("init"));
    co_return;
}
