/*
 * Fake analytics that keeps each logged event, with its optional parameters, in call order; flush
 * and the ad property setup do nothing.
 */
#pragma once

#include "domain/analytics/analytics_service.h"

#include <QList>

namespace test {

// Keeps every event it is given, with its parameters.
class RecordingAnalytics : public AnalyticsService {
public:
    struct Event {
        QString name;
        // Left empty when the event was logged without parameters, so tests can tell that apart
        // from an empty map.
        std::optional<ValueMap> parameters;
    };

    QCoro::Task<> logEvent(QString name, std::optional<ValueMap> parameters) override {
        events.append({std::move(name), std::move(parameters)});
        co_return;
    }
    QCoro::Task<> flush() override { co_return; }
    void setUpAdTriggeredProperty() override {}

    QList<Event> events;
};

}  // namespace test
