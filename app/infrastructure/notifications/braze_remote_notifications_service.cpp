#include "infrastructure/notifications/braze_remote_notifications_service.h"

void BrazeRemoteNotificationsService::registerPushRedirectionListener(PushRedirectionListener listener) {
    braze_.setPushOpenedListener([listener = std::move(listener)](const QString& screen) {
        if (screen == QLatin1String("main-screen"))
            listener(TabScreen::camera, {});
        else if (screen == QLatin1String("code-creation-menu-screen"))
            listener(TabScreen::createCodes, {});
    });
}

QCoro::Task<> BrazeRemoteNotificationsService::registerDeviceAndRequestPushNotifications() {
    braze_.calls().record(QStringLiteral("registerDeviceAndRequestPushNotifications"));
    co_return;
}
