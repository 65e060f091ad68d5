#pragma once

#include "domain/ads/ad_error.h"
#include "domain/ads/full_screen_ad.h"

#include <memory>
#include <optional>

// The outcome of loading a full-screen ad: the ad, or the error.
struct FullScreenAdLoad {
    std::shared_ptr<FullScreenAd> ad;
    std::optional<AdError> error;
};
