/*
 * Forwards opened push URIs to the app as tab changes through the Braze redirection listener. It
 * also starts the push permission request without waiting for it.
 */
#include "infrastructure/notifications/braze_remote_notifications_service.h"

#include "core/async/start_detached.h"

void BrazeRemoteNotificationsService::registerPushRedirectionListener(PushRedirectionListener listener) {
    // A second call returns here, so the first listener keeps receiving redirections and later
    // ones are dropped.
    if (redirectionRegistered_)
        return;
    redirectionRegistered_ = true;
    // URIs with any other host reach no listener.
    braze_.registerPushRedirectionUriListener([listener = std::move(listener)](const QUrl& uri) {
        const QString host = uri.host();
        if (host == QLatin1String("main-screen"))
            listener(TabScreen::camera, {});
        else if (host == QLatin1String("code-creation-menu-screen"))
            listener(TabScreen::createCodes, {});
    });
}

QCoro::Task<> BrazeRemoteNotificationsService::registerDeviceAndRequestPushNotifications() {
    braze_.calls().record(QStringLiteral("registerDeviceAndRequestPushNotifications"));
    // The scanner goes on while the system prompt is shown.
    startDetached(braze_.requestPushPermissions());
    co_return;
}
