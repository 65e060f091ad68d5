#include "domain/codes/instagram_code.h"

#include "core/text/percent_coding.h"

QString InstagramCode::payloadFor(const QString& username) {
    return webLink(QLatin1Char('/') + PercentCoding::encodeUriComponent(username));
}

std::optional<QString> InstagramCode::actionUrl() const {
    return PercentCoding::encodeUri(webLink(QLatin1Char('/') + username().trimmed(), false));
}

std::optional<QString> InstagramCode::urlSchema() const {
    return QStringLiteral("instagram://user?username=") + username().trimmed();
}
