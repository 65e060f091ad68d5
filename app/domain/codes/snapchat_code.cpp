/*
 * Builds Snapchat links under /add/ with the username unescaped. The web action and the app link
 * both trim the name first, while the payload keeps it as given.
 */
#include "domain/codes/snapchat_code.h"

QString SnapchatCode::payloadFor(const QString& username) { return webLink(QStringLiteral("/add/") + username); }

std::optional<QString> SnapchatCode::actionUrl() const { return payloadFor(username().trimmed()); }

std::optional<QString> SnapchatCode::urlSchema() const { return QStringLiteral("snapchat://add/") + username().trimmed(); }
