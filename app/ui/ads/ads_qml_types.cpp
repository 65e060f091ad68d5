/*
 * Registers the ad slot models and the ad view with QML in module Tivora.Ads, version 1.0.
 */
#include "ui/ads/ads_qml_types.h"

#include "ui/ads/ad_view.h"
#include "ui/ads/common_banner_ad_model.h"
#include "ui/ads/common_native_ad_model.h"

#include <QQmlEngine>

void exposeAdsToQml() {
    const char* module = "Tivora.Ads";
    // QML can use AdSlotModel as a property type, but creating one there fails with the message
    // "made by its slot".
    qmlRegisterUncreatableType<AdSlotModel>(module, 1, 0, "AdSlotModel", QStringLiteral("made by its slot"));
    qmlRegisterType<CommonBannerAdModel>(module, 1, 0, "CommonBannerAdModel");
    qmlRegisterType<CommonNativeAdModel>(module, 1, 0, "CommonNativeAdModel");
    qmlRegisterType<AdView>(module, 1, 0, "AdView");
}
