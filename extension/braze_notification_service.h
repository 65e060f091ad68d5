#pragma once

#include "notification_service_extension.h"

#include <memory>

class QNetworkAccessManager;

// The customer-messaging service's notification component: a notification whose user
// information names a media file under "ab.att.url" and "ab.att.type" is shown with that file
// attached; any other notification, and every failure, shows the content as it arrived.
class BrazeNotificationService : public NotificationServiceExtension {
    Q_OBJECT

public:
    BrazeNotificationService();
    ~BrazeNotificationService() override;

    void didReceive(const NotificationRequest& request, ContentHandler contentHandler) override;

    // The component's own folder for downloaded media, under the user's cache folder.
    static QString mediaFolder();

private:
    std::unique_ptr<QNetworkAccessManager> network_;
};
