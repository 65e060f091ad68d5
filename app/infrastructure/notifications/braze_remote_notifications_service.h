#pragma once

#include "application/notifications/remote_notification_service.h"
#include "core/braze/core_braze.h"

// Opened pushes become main tabs by the host of their URI: "main-screen" the scanner,
// "code-creation-menu-screen" the creation menu. The first listener registered stays.
class BrazeRemoteNotificationsService : public IRemoteNotificationService {
public:
    explicit BrazeRemoteNotificationsService(CoreBraze& braze) : braze_(braze) {}

    void registerPushRedirectionListener(PushRedirectionListener listener) override;
    QCoro::Task<> registerDeviceAndRequestPushNotifications() override;

private:
    CoreBraze& braze_;
    bool redirectionRegistered_ = false;
};
