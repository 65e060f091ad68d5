#include "infrastructure/notifications/notifications_registrations.h"

#include "application/notifications/remote_notification_service.h"
#include "core/braze/core_braze.h"
#include "core/di/service_locator.h"
#include "infrastructure/notifications/braze_remote_notifications_service.h"

void registerNotifications(ServiceLocator& locator) {
    // One per process: it registers the push redirection at most once.
    locator.registerLazySingleton<IRemoteNotificationService>(
        [&locator] { return std::make_shared<BrazeRemoteNotificationsService>(*locator.get<CoreBraze>()); });
}
