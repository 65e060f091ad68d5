#pragma once

#include "core/values/value.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// Product analytics. Each call completes at once; the sending goes on by itself and its
// failures never reach the caller.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual QCoro::Task<> logEvent(QString name, std::optional<ValueMap> parameters = std::nullopt) = 0;
    // Completes when the queued events have been sent.
    virtual QCoro::Task<> flush() = 0;
    virtual void setUpAdTriggeredProperty() = 0;
};
