/*
 * Loads one native ad per slot, styled for the current light or dark theme. Nothing loads before
 * start. After it, start, ads switching on and theme changes each call reload, which empties the
 * slot and starts load with a new generation number. A load that finishes after the model is gone,
 * or after a newer reload, disposes its ad instead of showing it.
 */
#include "ui/ads/common_native_ad_model.h"

#include "application/settings/theme_cubit.h"
#include "core/async/start_detached.h"
#include "core/di/service_locator.h"
#include "domain/ads/ad_load_service.h"
#include "domain/ads/ad_trigger_service.h"
#include "ui/theme/app_theme.h"

NativeTemplateStyle CommonNativeAdModel::templateStyle(const ThemeData& theme) {
    const ColorScheme& scheme = theme.colors;
    // A theme with no valid outline colour uses onSurface for the secondary and tertiary text.
    const QColor secondaryText = scheme.outline.isValid() ? scheme.outline : scheme.onSurface;
    NativeTemplateStyle style;
    style.mainBackgroundColor = scheme.surface;
    style.cornerRadius = 8;
    style.callToAction = {scheme.surface, scheme.secondary, false, 16};
    style.primary = {scheme.onSurface, QColor(), true, 16};
    style.secondary = {secondaryText, QColor(), false, 14};
    style.tertiary = {secondaryText, QColor(), false, 12};
    return style;
}

CommonNativeAdModel::CommonNativeAdModel(QObject* parent)
    : CommonNativeAdModel(ServiceLocator::instance().get<AdLoadService>(),
                          ServiceLocator::instance().get<AdTriggerService>(),
                          ServiceLocator::instance().get<ThemeCubit>(), parent) {}

CommonNativeAdModel::CommonNativeAdModel(std::shared_ptr<AdLoadService> ads, std::shared_ptr<AdTriggerService> triggers,
                                         std::shared_ptr<ThemeCubit> theme, QObject* parent)
    : AdSlotModel(std::move(triggers), parent), ads_(std::move(ads)), theme_(std::move(theme)) {
    connect(this, &AdSlotModel::adsOnChanged, this, [this] {
        // adsOnChanged also fires when ads switch off. The adsOn check keeps that from reloading,
        // so the current ad stays.
        if (started_ && adsOn())
            reload();
    });
    connect(theme_.get(), &ThemeCubit::stateChanged, this, [this] {
        if (started_ && adsOn())
            reload();
    });
}

CommonNativeAdModel::~CommonNativeAdModel() {
    *alive_ = false;
}

void CommonNativeAdModel::start() {
    if (started_)
        return;
    started_ = true;
    if (adsOn())
        reload();
}

void CommonNativeAdModel::reload() {
    // The current ad is disposed at once, so the slot stays empty until the new load finishes.
    display(nullptr);
    startDetached(load(++generation_));
}

QCoro::Task<> CommonNativeAdModel::load(int generation) {
    const std::weak_ptr<bool> alive = alive_;
    const std::shared_ptr<AdLoadService> ads = ads_;
    // The theme is read when the load starts. A theme change during the load starts a newer
    // generation, which supersedes this one.
    const bool dark = AppTheme::isDark(theme_->state().themeMode);
    AdLoadRequest request;
    request.nativeTemplateStyle = templateStyle(dark ? AppTheme::darkTheme() : AppTheme::lightTheme());
    std::shared_ptr<Ad> ad = co_await ads->loadAd(AdType::native, request);
    // For example, two quick theme changes start generations 1 and 2. When 1 finishes, generation_
    // is already 2, so its ad is disposed.
    if (!alive.lock() || generation != generation_) {
        if (ad)
            ad->dispose();
        co_return;
    }
    if (ad)
        display(std::move(ad));
}
