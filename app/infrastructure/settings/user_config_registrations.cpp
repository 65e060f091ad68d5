#include "infrastructure/settings/user_config_registrations.h"

#include "core/di/service_locator.h"
#include "infrastructure/settings/local_storage_get_user_config_service.h"

// Registers a factory that builds the config service over the storage the locator provides at that
// moment.
void registerUserConfig(ServiceLocator& locator) {
    // Captures the locator by reference, so the locator must outlive this factory.
    locator.registerFactory<GetUserConfigService>(
        [&locator] { return std::make_shared<LocalStorageGetUserConfigService>(locator.get<LocalStorageService>()); });
}
