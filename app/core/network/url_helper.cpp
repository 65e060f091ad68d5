/*
 * Repairs link texts whose scheme is written twice and parses the result; parseUri runs every text
 * through cleanUrl before QUrl sees it.
 */
#include "core/network/url_helper.h"

#include <QRegularExpression>

QString UrlHelper::cleanUrl(const QString& text) {
    static const QRegularExpression doubledScheme(QStringLiteral("^(\\w+)://(\\w+)(://|//)"));
    const QString trimmed = text.trimmed();
    const QRegularExpressionMatch match = doubledScheme.match(trimmed);
    if (!match.hasMatch())
        return trimmed;
    return match.captured(2) + QStringLiteral("://") + trimmed.mid(match.capturedEnd(0));
}

std::optional<QUrl> UrlHelper::parseUri(const QString& text) {
    const QUrl url(cleanUrl(text));
    if (!url.isValid())
        return std::nullopt;
    return url;
}
