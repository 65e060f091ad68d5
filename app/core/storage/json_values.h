#pragma once

#include "core/values/value.h"

#include <QJsonValue>

// Conversions between JSON values and the app's Value. Whole numbers stay whole numbers.
Value valueFromJson(const QJsonValue& json);
// Throws std::invalid_argument for a date-time, which JSON cannot hold.
QJsonValue valueToJson(const Value& value);
