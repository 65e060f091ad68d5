#pragma once

#include "domain/ads/interstitial_ad_source.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class AdLoadService;
class QObject;

// The interstitial contract of the screens. Loads an interstitial for the flow behind the loading
// overlay (the product loader when a barcode's number is given), shows it if one came, and then
// goes on with `next` exactly once: when the ad closes, fails to load or to show, or when none
// came. Given a screen, `next` never runs after that screen is gone.
QCoro::Task<> showInterstitialThen(std::shared_ptr<AdLoadService> ads, InterstitialAdSource source,
                                   std::function<void()> next, std::optional<QString> productBarcode = std::nullopt,
                                   const QObject* screen = nullptr);

// The variant of a flow that does not wait for its ad: the interstitial is loaded and shown when
// one comes, and the caller goes on at once.
void showInterstitialWithoutWaiting(std::shared_ptr<AdLoadService> ads, InterstitialAdSource source);
