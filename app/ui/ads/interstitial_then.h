#pragma once

#include "domain/ads/interstitial_ad_source.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class AdLoadService;

// Loads an interstitial for the flow behind the loading overlay (the product loader when a barcode's
// number is given), shows it if one came, and then goes on with `next` exactly once: when the ad
// closes, fails to load or to show, or when none came.
QCoro::Task<> showInterstitialThen(std::shared_ptr<AdLoadService> ads, InterstitialAdSource source,
                                   std::function<void()> next, std::optional<QString> productBarcode = std::nullopt);
