/*
 * Serialises an attachment as identifier, file URL and options; options holds thumbnailTime only
 * when one is set.
 */
#include "notification_attachment.h"

QJsonObject NotificationAttachment::toJson() const {
    QJsonObject options;
    if (thumbnailTime)
        options.insert(QStringLiteral("thumbnailTime"), *thumbnailTime);
    return {{QStringLiteral("identifier"), identifier},
            {QStringLiteral("url"), fileUrl.toString()},
            {QStringLiteral("options"), options}};
}
