#pragma once

#include "notification_attachment.h"

#include <QJsonObject>
#include <QList>

// What a notification shows: its fields as they arrived (title, body, user information, ...)
// and the attachments added on the way. A copy is the mutable copy that handling works on.
class NotificationContent {
public:
    NotificationContent() = default;
    explicit NotificationContent(QJsonObject fields) : fields_(std::move(fields)) {}

    // The user information; empty when it is missing or not an object.
    QJsonObject userInfo() const;

    const QList<NotificationAttachment>& attachments() const { return attachments_; }
    void setAttachments(QList<NotificationAttachment> attachments) { attachments_ = std::move(attachments); }

    // The fields with the added attachments under "attachments" (an empty list when none were
    // added; a list that arrived with the content is kept then).
    QJsonObject toJson() const;

private:
    QJsonObject fields_;
    QList<NotificationAttachment> attachments_;
};
