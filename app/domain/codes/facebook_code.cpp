#include "domain/codes/facebook_code.h"

#include "core/text/percent_coding.h"

QString FacebookCode::payloadFor(const QString& profileId) {
    return webLink(QLatin1Char('/') + PercentCoding::encodeUriComponent(profileId));
}

std::optional<QString> FacebookCode::actionUrl() const {
    return PercentCoding::encodeUri(webLink(QLatin1Char('/') + profileId().trimmed(), false));
}
