#pragma once

#include "notification_request.h"

#include <QObject>

#include <functional>

// This machine's stand-in for the system's notification-service extension point: the system
// hands each arriving notification to `didReceive`, and the content handler must be called once
// with the content to show.
class NotificationServiceExtension : public QObject {
    Q_OBJECT

public:
    using ContentHandler = std::function<void(const NotificationContent&)>;

    virtual void didReceive(const NotificationRequest& request, ContentHandler contentHandler) = 0;
};
