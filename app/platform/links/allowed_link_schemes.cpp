/*
 * Checks a link against a fixed set of scheme names before it is handed to other apps.
 */
#include "platform/links/allowed_link_schemes.h"

#include <QSet>
#include <QString>

bool AllowedLinkSchemes::allows(const QUrl& url) {
    // Built once, on the first call; every entry is lowercase, which is why the lookup lowers the
    // URL's scheme.
    static const QSet<QString> schemes{
        QStringLiteral("http"),    QStringLiteral("https"),    QStringLiteral("mailto"),    QStringLiteral("tel"),
        QStringLiteral("sms"),     QStringLiteral("geo"),      QStringLiteral("instagram"), QStringLiteral("twitter"),
        QStringLiteral("bluesky"), QStringLiteral("snapchat"), QStringLiteral("tiktok"),    QStringLiteral("linkedin"),
        QStringLiteral("viber"),   QStringLiteral("whatsapp"), QStringLiteral("spotify"),
        // The marketplace's shopping app, for product links.
        QStringLiteral("com.amazon.mobile.shopping"),
    };
    // An invalid URL is refused whatever its scheme, and lowering the scheme makes the match
    // ignore case, so "HTTPS:" passes.
    return url.isValid() && schemes.contains(url.scheme().toLower());
}
