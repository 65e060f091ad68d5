/*
 * Registers the preference services. The installation id and the session store are both built over
 * the LocalStorageService the locator gives out, which is itself a wrapper around the process-wide
 * CoreLocalStorage.
 */
#include "infrastructure/preferences/preferences_registrations.h"

#include "core/di/service_locator.h"
#include "core/storage/core_local_storage.h"
#include "infrastructure/preferences/key_value_local_storage_service.h"
#include "infrastructure/preferences/session_storage_service.h"
#include "infrastructure/preferences/stored_anonymous_installation_id.h"

void registerPreferences(ServiceLocator& locator) {
    locator.registerFactory<LocalStorageService>(
        [] { return std::make_shared<KeyValueLocalStorageService>(CoreLocalStorage::instance()); });
    // The factories capture the locator by reference, so it must outlive every call to them.
    locator.registerFactory<AnonymousInstallationId>(
        [&locator] { return std::make_shared<StoredAnonymousInstallationId>(locator.get<LocalStorageService>()); });
    locator.registerFactory<SessionStorageService>(
        [&locator] { return std::make_shared<SessionStorageService>(locator.get<LocalStorageService>()); });
}
