/*
 * Keeps the ad a slot shows and passes the trigger service's changes on as adsOnChanged. display
 * swaps in a new ad and disposes the old one, and the destructor disposes whatever is still shown.
 */
#include "ui/ads/ad_slot_model.h"

#include "domain/ads/ad.h"
#include "domain/ads/ad_trigger_service.h"

AdSlotModel::AdSlotModel(std::shared_ptr<AdTriggerService> triggers, QObject* parent)
    : QObject(parent), triggers_(std::move(triggers)) {
    connect(triggers_.get(), &AdTriggerService::adTriggeredNotifierChanged, this, &AdSlotModel::adsOnChanged);
}

AdSlotModel::~AdSlotModel() {
    if (ad_)
        ad_->dispose();
}

bool AdSlotModel::adsOn() const {
    return triggers_->adTriggeredNotifier();
}

void AdSlotModel::display(std::shared_ptr<Ad> ad) {
    // Showing the same ad again must stop here, or the ad would be disposed while it is still on
    // display.
    if (ad_ == ad)
        return;
    if (ad_)
        ad_->dispose();
    ad_ = std::move(ad);
    Q_EMIT adChanged();
}
