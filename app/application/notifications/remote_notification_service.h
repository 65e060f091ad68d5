#pragma once

#include "application/shell/tab_screen.h"

#include <QCoro/QCoroTask>
#include <QVariant>

#include <functional>

// Opened push notifications that name a screen of the app.
class IRemoteNotificationService {
public:
    using PushRedirectionListener = std::function<void(TabScreen tab, const QVariant& extra)>;

    virtual ~IRemoteNotificationService() = default;
    virtual void registerPushRedirectionListener(PushRedirectionListener listener) = 0;
    // Registers the device for pushes and asks the user whether notifications may be shown.
    virtual QCoro::Task<> registerDeviceAndRequestPushNotifications() = 0;
};
