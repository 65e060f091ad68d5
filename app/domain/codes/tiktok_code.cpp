#include "domain/codes/tiktok_code.h"

QString TikTokCode::payloadFor(const QString& username) { return webLink(QStringLiteral("/@") + username); }

std::optional<QString> TikTokCode::actionUrl() const { return webLink(QStringLiteral("/@") + username().trimmed(), false); }

std::optional<QString> TikTokCode::urlSchema() const { return QStringLiteral("tiktok://@") + username().trimmed(); }
