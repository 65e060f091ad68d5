#pragma once

#include "domain/ads/ad_error.h"

#include <functional>

// What the network tells about a full-screen ad once it is asked to show.
struct FullScreenContentCallback {
    std::function<void()> onAdImpression;
    std::function<void()> onAdDismissedFullScreenContent;
    std::function<void(AdError)> onAdFailedToShowFullScreenContent;
};
