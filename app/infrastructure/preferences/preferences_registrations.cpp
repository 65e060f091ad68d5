#include "infrastructure/preferences/preferences_registrations.h"

#include "core/di/service_locator.h"
#include "infrastructure/preferences/stored_anonymous_installation_id.h"

void registerPreferences(ServiceLocator& locator) {
    locator.registerFactory<AnonymousInstallationId>(
        [&locator] { return std::make_shared<StoredAnonymousInstallationId>(locator.get<LocalStorageService>()); });
}
