/*
 * Builds a Bluesky profile's web link and app link from the username, trimming surrounding spaces
 * for both actions.
 */
#include "domain/codes/bluesky_code.h"

QString BlueskyCode::payloadFor(const QString& username) { return webLink(QStringLiteral("/profile/") + username); }

// The stored username keeps its spaces; only the links use the trimmed form, while payloadFor uses
// whatever it is given.
std::optional<QString> BlueskyCode::actionUrl() const { return payloadFor(username().trimmed()); }

std::optional<QString> BlueskyCode::urlSchema() const {
    return QStringLiteral("bluesky://user?screen_name=") + username().trimmed();
}
