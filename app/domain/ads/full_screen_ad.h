#pragma once

#include "domain/ads/ad.h"
#include "domain/ads/full_screen_content_callback.h"

#include <QCoro/QCoroTask>

#include <functional>

// A loaded interstitial or app-open ad; the callbacks given with its load tell how it ended.
class FullScreenAd : public Ad {
public:
    using PaidCallback = std::function<void(double valueMicros, QString currencyCode)>;

    virtual void setFullScreenContentCallback(FullScreenContentCallback callback) = 0;
    virtual void setOnPaidEvent(PaidCallback callback) = 0;
    virtual QCoro::Task<> show() = 0;
};
