#include "core/attribution/core_tik_tok_business.h"

CoreTikTokBusiness& CoreTikTokBusiness::instance() {
    static CoreTikTokBusiness adapter;
    return adapter;
}

QCoro::Task<> CoreTikTokBusiness::init() {
    calls_.record(QStringLiteral("init"));
    co_return;
}
