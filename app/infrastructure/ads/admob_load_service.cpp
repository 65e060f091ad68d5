#include "infrastructure/ads/admob_load_service.h"

QCoro::Task<std::shared_ptr<FullScreenAd>> AdmobLoadService::loadAd(AdType type, AdLoadRequest request) {
    QString call = QStringLiteral("loadAd ") +
                   (type == AdType::interstitial ? QStringLiteral("interstitial") : QStringLiteral("appOpen"));
    if (request.source)
        call += QLatin1Char(' ') + toString(*request.source);
    calls_.record(call);
    co_return std::shared_ptr<FullScreenAd>();
}
