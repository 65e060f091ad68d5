/*
 * Normalizes the configured REST base address.
 */
#include "infrastructure/backend/rest_base_url.h"

std::optional<QString> resolveRestBaseUrl(AppConfigService& config) {
    QString base = config.getString(QStringLiteral("rest_base_url")).trimmed();
    if (base.isEmpty())
        return std::nullopt;
    // Only one slash is removed: "a//" becomes "a/".
    if (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}
