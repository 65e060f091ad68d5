/*
 * Builds Twitter profile links: the payload keeps the username as given, while the action and app
 * link use it trimmed.
 */
#include "domain/codes/twitter_code.h"

QString TwitterCode::payloadFor(const QString& username) { return webLink(QLatin1Char('/') + username); }

std::optional<QString> TwitterCode::actionUrl() const { return webLink(QLatin1Char('/') + username().trimmed(), false); }

std::optional<QString> TwitterCode::urlSchema() const {
    return QStringLiteral("twitter://user?screen_name=") + username().trimmed();
}
