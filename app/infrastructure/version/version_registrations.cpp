/*
 * Registers factories for the store version lookup and the update check; each lambda captures the
 * locator by reference, so it must stay alive while they can run. The update check gets the
 * StoreVersionService registered just above.
 */
#include "infrastructure/version/version_registrations.h"

#include "core/di/service_locator.h"
#include "infrastructure/version/native_store_version_service.h"
#include "infrastructure/version/update_version_service.h"

void registerVersion(ServiceLocator& locator) {
    locator.registerFactory<StoreVersionService>(
        [&locator] { return std::make_shared<NativeStoreVersionService>(locator.get<ErrorLogService>()); });
    locator.registerFactory<UpdateVersionService>([&locator] {
        return std::make_shared<UpdateVersionService>(locator.get<SessionStorageService>(), locator.get<AppConfigService>(),
                                                      locator.get<StoreVersionService>());
    });
}
