#pragma once

#include "domain/ads/ad_trigger_service.h"

#include <QList>

// A local stand-in: it counts the triggers it is given; ads stay off on this machine.
class AdTriggerServiceImpl : public AdTriggerService {
public:
    void initValue() override { ++initCount_; }
    QCoro::Task<> incrementAdTriggerCount(AdTriggers trigger) override;
    bool isAdTriggered() const override { return false; }

    int initCount() const { return initCount_; }
    const QList<AdTriggers>& triggers() const { return triggers_; }

private:
    int initCount_ = 0;
    QList<AdTriggers> triggers_;
};
