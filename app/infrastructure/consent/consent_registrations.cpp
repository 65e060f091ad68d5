/*
 * Registers the consent services with the locator.
 */
#include "infrastructure/consent/consent_registrations.h"

#include "core/consent/desktop_consent_framework.h"
#include "core/di/service_locator.h"
#include "infrastructure/consent/admob_gdpr_permission_service.h"
#include "infrastructure/consent/dma_screen_service.h"
#include "infrastructure/consent/native_opt_in_session_service.h"

void registerConsent(ServiceLocator& locator) {
    // The framework is a lazy singleton, so every AdPermissionService built below is handed the
    // same framework instance.
    locator.registerLazySingleton<ConsentFramework>([] { return std::make_shared<DesktopConsentFramework>(); });
    locator.registerFactory<AdPermissionService>(
        [&locator] { return std::make_shared<AdmobGdprPermissionService>(locator.get<ConsentFramework>()); });
    // These three are registered with registerFactory, unlike the framework's lazy singleton.
    locator.registerFactory<OptInSessionService>([] { return std::make_shared<NativeOptInSessionService>(); });
    locator.registerFactory<DmaService>([] { return std::make_shared<DmaScreenService>(); });
}
