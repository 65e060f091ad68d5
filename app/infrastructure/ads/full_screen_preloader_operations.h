#pragma once

#include "domain/ads/ad_type.h"
#include "domain/ads/full_screen_ad.h"

#include <QCoro/QCoroTask>

#include <memory>

// The four operations on the network's preloader of a full-screen kind.
class FullScreenPreloaderOperations {
public:
    virtual ~FullScreenPreloaderOperations() = default;
    virtual QCoro::Task<> start(AdType type) = 0;
    virtual QCoro::Task<> stop(AdType type) = 0;
    virtual QCoro::Task<bool> isAvailable(AdType type) = 0;
    virtual QCoro::Task<std::shared_ptr<FullScreenAd>> poll(AdType type) = 0;
};
