#pragma once

#include "domain/ads/ad_trigger_service.h"

namespace test {

// Ads on or off as the test sets them; nothing is counted.
class FixedAdTriggerService : public AdTriggerService {
public:
    explicit FixedAdTriggerService(bool on = false) : on_(on) { setAdTriggeredNotifier(on); }

    void initValue() override { setAdTriggeredNotifier(on_); }
    QCoro::Task<> incrementAdTriggerCount(AdTriggers) override { co_return; }
    bool isAdTriggered() const override { return on_; }
    QCoro::Task<> triggerAds() override {
        on_ = true;
        setAdTriggeredNotifier(true);
        co_return;
    }

private:
    bool on_;
};

}  // namespace test
