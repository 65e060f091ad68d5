/*
 * Registers the app configuration service with the service locator.
 */
#include "infrastructure/config/config_registrations.h"

#include "core/di/service_locator.h"
#include "core/remote_config/core_remote_config.h"
#include "infrastructure/config/firebase_app_config_service.h"

void registerConfig(ServiceLocator& locator) {
    // As a lazy singleton it is built on the first request, and the local storage service is then
    // looked up through the locator captured by reference, so the locator must outlive this
    // registration.
    locator.registerLazySingleton<AppConfigService>([&locator] {
        return std::make_shared<FirebaseAppConfigService>(CoreRemoteConfig::instance(),
                                                          locator.get<LocalStorageService>());
    });
}
