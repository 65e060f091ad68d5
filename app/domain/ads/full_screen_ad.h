#pragma once

#include <QCoro/QCoroTask>

// A loaded interstitial or app-open ad; the callbacks given with its load tell how it ended.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    virtual QCoro::Task<> show() = 0;
};
