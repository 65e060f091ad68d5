/*
 * Keeps the arrived fields untouched and adds the attachments only when serialising.
 */
#include "notification_content.h"

#include <QJsonArray>

QJsonObject NotificationContent::userInfo() const {
    return fields_.value(QStringLiteral("userInfo")).toObject();
}

QJsonObject NotificationContent::toJson() const {
    const QString key = QStringLiteral("attachments");
    QJsonObject json = fields_;
    // When nothing was added, an arrived "attachments" value is kept; otherwise the added list
    // replaces it, or an empty list is written.
    if (attachments_.isEmpty() && json.contains(key))
        return json;
    QJsonArray list;
    for (const NotificationAttachment& attachment : attachments_)
        list.append(attachment.toJson());
    json.insert(key, list);
    return json;
}
