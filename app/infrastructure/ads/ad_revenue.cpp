/*
 * Builds the values of an ad revenue event, converting micros to currency units: 1,234,567 micros
 * becomes "1.234567", and 500 micros becomes "0.000500".
 */
#include "infrastructure/ads/ad_revenue.h"

ValueMap buildAppsFlyerRsAdRevenueEventValues(const QString& adFormat, const QString& adUnit, double valueMicros,
                                              const QString& currencyCode) {
    return ValueMap{{QStringLiteral("ad_unit"), adUnit},
                    {QStringLiteral("ad_format"), adFormat},
                    {QStringLiteral("af_revenue"), QString::number(valueMicros / 1'000'000.0, 'f', 6)},
                    {QStringLiteral("af_currency"), currencyCode}};
}
