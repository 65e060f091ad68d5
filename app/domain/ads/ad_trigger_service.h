#pragma once

#include "domain/ads/ad_triggers.h"

#include <QCoro/QCoroTask>

// Whether ads are switched on, counting what leads to it.
class AdTriggerService {
public:
    virtual ~AdTriggerService() = default;
    // Loads the stored flag.
    virtual void initValue() = 0;
    virtual QCoro::Task<> incrementAdTriggerCount(AdTriggers trigger) = 0;
    virtual bool isAdTriggered() const = 0;
};
