#pragma once

#include "core/values/value.h"

#include <QJsonValue>

// Conversions between JSON values and the app's Value. Whole numbers stay whole numbers.
Value valueFromJson(const QJsonValue& json);
// Throws std::invalid_argument for a date-time, which JSON cannot hold.
QJsonValue valueToJson(const Value& value);
// Compact JSON text that keeps the keys of every map in their order, as backends that read
// payloads in order expect. Throws as valueToJson does.
QByteArray valueToJsonText(const Value& value);
