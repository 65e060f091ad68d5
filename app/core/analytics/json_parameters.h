#pragma once

#include "core/values/value.h"

#include <QJsonObject>

// The parameters of an event as JSON; a date-time, which JSON cannot hold, goes as its ISO text.
QJsonObject jsonParameters(const ValueMap& parameters);
