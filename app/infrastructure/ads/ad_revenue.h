#pragma once

#include "core/values/value.h"

#include <QString>

// The values of the "rs_ad_revenue" event: the revenue in the currency's units as text with six
// decimals and a point, whatever the locale.
ValueMap buildAppsFlyerRsAdRevenueEventValues(const QString& adFormat, const QString& adUnit, double valueMicros,
                                              const QString& currencyCode);
