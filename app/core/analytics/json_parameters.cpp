/*
 * Turns event parameters into a JSON object key by key, writing a date-time as ISO 8601 text and
 * every other value through valueToJson.
 */
#include "core/analytics/json_parameters.h"

#include "core/storage/json_values.h"

QJsonObject jsonParameters(const ValueMap& parameters) {
    QJsonObject object;
    for (const auto& [key, value] : parameters) {
        if (value.isDateTime())
            object.insert(key, value.toDateTime().toIso8601String());
        else
            object.insert(key, valueToJson(value));
    }
    return object;
}
