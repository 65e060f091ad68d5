#pragma once

#include "application/notifications/remote_notification_service.h"
#include "core/braze/core_braze.h"

// Turns the screen an opened push names into a tab: the scanner or the creation menu.
class BrazeRemoteNotificationsService : public IRemoteNotificationService {
public:
    explicit BrazeRemoteNotificationsService(CoreBraze& braze) : braze_(braze) {}

    void registerPushRedirectionListener(PushRedirectionListener listener) override;
    QCoro::Task<> registerDeviceAndRequestPushNotifications() override;

private:
    CoreBraze& braze_;
};
