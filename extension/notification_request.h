#pragma once

#include "notification_content.h"

#include <QByteArray>
#include <QString>

#include <optional>

// One arriving notification, as the system hands it to the extension.
struct NotificationRequest {
    // No real notification comes near this; a larger request is refused unread.
    static constexpr qsizetype maxJsonBytes = 256 * 1024;

    QString identifier;
    NotificationContent content;

    // Reads {"identifier": text, "content": object}; null with the reason in `error` otherwise.
    static std::optional<NotificationRequest> fromJson(const QByteArray& json, QString* error);
};
