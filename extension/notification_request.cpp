/*
 * Parses a request's JSON into its identifier and content, and writes a reason to error on each
 * refusal.
 */
#include "notification_request.h"

#include <QJsonDocument>
#include <QJsonParseError>

std::optional<NotificationRequest> NotificationRequest::fromJson(const QByteArray& json, QString* error) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("not JSON: %1 at offset %2").arg(parseError.errorString()).arg(parseError.offset);
        return std::nullopt;
    }
    // object() on an array document gives an empty object, so the shape check below refuses arrays
    // as well.
    const QJsonObject request = document.object();
    const QJsonValue content = request.value(QStringLiteral("content"));
    if (!document.isObject() || !content.isObject()) {
        *error = QStringLiteral("a notification request is an object with a \"content\" object");
        return std::nullopt;
    }
    // A missing or non-text identifier becomes an empty string; only the content object is
    // required.
    return NotificationRequest{request.value(QStringLiteral("identifier")).toString(),
                               NotificationContent(content.toObject())};
}
