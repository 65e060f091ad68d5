#include "platform/links/allowed_link_schemes.h"

#include <QSet>

bool AllowedLinkSchemes::contains(const QString& scheme) {
    static const QSet<QString> schemes{
        QStringLiteral("http"),     QStringLiteral("https"),    QStringLiteral("mailto"),  QStringLiteral("tel"),
        QStringLiteral("sms"),      QStringLiteral("geo"),      QStringLiteral("instagram"), QStringLiteral("twitter"),
        QStringLiteral("bluesky"),  QStringLiteral("snapchat"), QStringLiteral("tiktok"),  QStringLiteral("linkedin"),
        QStringLiteral("viber"),    QStringLiteral("whatsapp"), QStringLiteral("spotify"),
    };
    return schemes.contains(scheme.toLower());
}

bool AllowedLinkSchemes::allows(const QUrl& url) {
    return url.isValid() && contains(url.scheme());
}
