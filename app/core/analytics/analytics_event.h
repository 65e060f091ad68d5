#pragma once

#include "core/values/value.h"

#include <QString>

#include <optional>

// One product-analytics event: a name and its parameters, when it has any.
struct AnalyticsEvent {
    QString name;
    std::optional<ValueMap> parameters;

    bool operator==(const AnalyticsEvent&) const = default;
};
