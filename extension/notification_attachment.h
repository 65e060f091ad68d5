#pragma once

#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <optional>

// A local media file shown with a notification.
struct NotificationAttachment {
    QString identifier;
    QUrl fileUrl;
    // For a video: the time in seconds of the frame shown as its thumbnail.
    std::optional<double> thumbnailTime;

    QJsonObject toJson() const;
};
