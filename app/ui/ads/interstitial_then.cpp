#include "ui/ads/interstitial_then.h"

#include "domain/ads/ad_load_service.h"
#include "ui/widgets/common_loading_overlay.h"

QCoro::Task<> showInterstitialThen(std::shared_ptr<AdLoadService> ads, InterstitialAdSource source,
                                   std::function<void()> next, std::optional<QString> productBarcode) {
    const auto done = std::make_shared<bool>(false);
    const auto once = [next = std::move(next), done] {
        if (*done)
            return;
        *done = true;
        next();
    };
    const AdLoadRequest request{.onAdFailedToLoad = once, .onAdFailedToShow = once, .onCloseAd = once, .source = source};
    auto& overlay = CommonLoadingOverlay::instance();
    std::shared_ptr<FullScreenAd> ad;
    try {
        auto loading = ads->loadAd(AdType::interstitial, request);
        if (productBarcode)
            ad = co_await overlay.duringProductLoad(std::move(loading), *productBarcode);
        else
            ad = co_await overlay.during(std::move(loading));
    } catch (...) {
        once();
        co_return;
    }
    if (ad)
        co_await ad->show();
    else
        once();
}
