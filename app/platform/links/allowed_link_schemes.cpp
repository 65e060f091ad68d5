#include "platform/links/allowed_link_schemes.h"

#include <QSet>
#include <QString>

bool AllowedLinkSchemes::allows(const QUrl& url) {
    static const QSet<QString> schemes{
        QStringLiteral("http"),    QStringLiteral("https"),    QStringLiteral("mailto"),    QStringLiteral("tel"),
        QStringLiteral("sms"),     QStringLiteral("geo"),      QStringLiteral("instagram"), QStringLiteral("twitter"),
        QStringLiteral("bluesky"), QStringLiteral("snapchat"), QStringLiteral("tiktok"),    QStringLiteral("linkedin"),
        QStringLiteral("viber"),   QStringLiteral("whatsapp"), QStringLiteral("spotify"),
    };
    return url.isValid() && schemes.contains(url.scheme().toLower());
}
