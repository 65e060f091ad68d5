/*
 * Sizes the banner slot and fills it with a banner for its width. The screen and constraint widths
 * feed measure, which stores the slot width and, one event-loop turn later, calls
 * onBannerWidthChanged. That drops a banner loaded for another width and has tryShowBanner ask the
 * load service for one of the new width. Ads switching on, or a new preloaded banner, also call
 * tryShowBanner while the slot is empty and idle. loading_ allows only one request at a time, and
 * a request that finishes after the model is gone disposes its banner.
 */
#include "ui/ads/common_banner_ad_model.h"

#include "core/async/start_detached.h"
#include "core/di/service_locator.h"
#include "domain/ads/ad_load_service.h"
#include "domain/ads/ad_trigger_service.h"
#include "domain/ads/banner_ad.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>

CommonBannerAdModel::CommonBannerAdModel(QObject* parent)
    : CommonBannerAdModel(ServiceLocator::instance().get<AdLoadService>(),
                          ServiceLocator::instance().get<AdTriggerService>(), parent) {}

CommonBannerAdModel::CommonBannerAdModel(std::shared_ptr<AdLoadService> ads, std::shared_ptr<AdTriggerService> triggers,
                                         QObject* parent)
    : AdSlotModel(std::move(triggers), parent), ads_(std::move(ads)) {
    connect(ads_.get(), &AdLoadService::preloadedBannerChanged, this, &CommonBannerAdModel::onPreloadedBannerChanged);
    connect(this, &AdSlotModel::adsOnChanged, this, &CommonBannerAdModel::onAdsTriggeredChanged);
}

CommonBannerAdModel::~CommonBannerAdModel() {
    *alive_ = false;
}

int CommonBannerAdModel::slotHeight() const {
    // With a screen height of 600, 20% is 120, inside [50, 150], plus 32 of padding gives 152.
    // With 1000, 200 is clamped to 150, giving 182.
    return std::clamp(static_cast<int>(screenHeight_ * 0.2), 50, 150) + 2 * verticalPadding;
}

int CommonBannerAdModel::bannerWidth() const {
    const auto banner = std::dynamic_pointer_cast<BannerAd>(displayedAd());
    return banner ? banner->size().width : 0;
}

int CommonBannerAdModel::bannerHeight() const {
    const auto banner = std::dynamic_pointer_cast<BannerAd>(displayedAd());
    return banner ? banner->size().height : 0;
}

void CommonBannerAdModel::setScreenHeight(qreal height) {
    // The comparison is exact, and an unchanged value emits nothing.
    if (screenHeight_ == height)
        return;
    screenHeight_ = height;
    Q_EMIT slotChanged();
}

void CommonBannerAdModel::setScreenWidth(qreal width) {
    if (screenWidth_ == width)
        return;
    screenWidth_ = width;
    // The screen width counts only through measure, which may ignore it in favour of the
    // constraint.
    measure();
}

void CommonBannerAdModel::setConstraintWidth(qreal width) {
    if (constraintWidth_ == width)
        return;
    constraintWidth_ = width;
    measure();
}

void CommonBannerAdModel::measure() {
    // A NaN, infinite, zero or negative constraint counts as none, so the screen width is used.
    // For example, a constraint of 0 and a screen of 390 measure 390.
    const bool constrained = std::isfinite(constraintWidth_) && constraintWidth_ > 0;
    const int width = static_cast<int>(constrained ? constraintWidth_ : screenWidth_);
    // A width of zero or less keeps the last measurement and emits nothing.
    if (width <= 0)
        return;
    measuredWidth_ = width;
    Q_EMIT slotChanged();
    // As after the frame that measured it.
    QTimer::singleShot(0, this, [this, width] { onBannerWidthChanged(width); });
}

int CommonBannerAdModel::currentBannerWidth() const {
    // Before any measurement, the service's default banner width is used.
    return measuredWidth_.value_or(AdLoadService::defaultBannerWidth());
}

void CommonBannerAdModel::onBannerWidthChanged(int width) {
    // A banner loaded for the same width is kept, and tryShowBanner then returns at once because
    // hasAd is true.
    if (hasAd() && bannerLoadedWidth_ != width) {
        display(nullptr);
        bannerLoadedWidth_.reset();
    }
    startDetached(tryShowBanner(width));
}

QCoro::Task<> CommonBannerAdModel::tryShowBanner(int width) {
    // At most one load runs at a time. A shown banner is never replaced here, and nothing loads
    // while ads are off.
    if (loading_ || hasAd() || !triggers().adTriggeredNotifier())
        co_return;
    loading_ = true;
    const std::weak_ptr<bool> alive = alive_;
    // The local copy keeps the service alive across the await even if the model goes away
    // meanwhile.
    const std::shared_ptr<AdLoadService> ads = ads_;
    std::shared_ptr<BannerAd> banner = co_await ads->obtainBannerAd(width);
    // alive_ is the flag's only owner, so the weak_ptr expires once the model is destroyed. `this`
    // must then not be touched, and the banner is disposed here.
    if (!alive.lock()) {
        if (banner)
            banner->dispose();
        co_return;
    }
    loading_ = false;
    // A null banner leaves the slot empty. A later trigger, preload or width change tries again.
    if (banner) {
        bannerLoadedWidth_ = width;
        display(std::move(banner));
    }
}

void CommonBannerAdModel::onAdsTriggeredChanged() {
    if (!triggers().adTriggeredNotifier())
        return;
    const int width = currentBannerWidth();
    // Each time ads switch on, a banner of the current width is preloaded, even if one is already
    // shown.
    ads_->preloadBanner(width);
    if (!hasAd() && !loading_)
        startDetached(tryShowBanner(width));
}

void CommonBannerAdModel::onPreloadedBannerChanged() {
    if (!hasAd() && !loading_)
        startDetached(tryShowBanner(currentBannerWidth()));
}
