#include "infrastructure/consent/consent_registrations.h"

#include "core/ads/core_ad_mob.h"
#include "core/analytics/core_firebase_analytics.h"
#include "core/consent/desktop_consent_framework.h"
#include "core/di/service_locator.h"
#include "domain/analytics/analytics_service.h"
#include "domain/analytics/attribution_service.h"
#include "domain/config/app_config_service.h"
#include "domain/preferences/local_storage_service.h"
#include "infrastructure/consent/admob_gdpr_permission_service.h"
#include "infrastructure/consent/dma_screen_service.h"
#include "infrastructure/consent/native_opt_in_session_service.h"
#include "platform/tracking/desktop_tracking_authorization.h"

void registerConsent(ServiceLocator& locator) {
    locator.registerLazySingleton<ConsentFramework>([] { return std::make_shared<DesktopConsentFramework>(); });
    locator.registerFactory<AdPermissionService>(
        [&locator] { return std::make_shared<AdmobGdprPermissionService>(locator.get<ConsentFramework>()); });
    locator.registerLazySingleton<TrackingAuthorization>(
        [] { return std::make_shared<DesktopTrackingAuthorization>(); });
    locator.registerFactory<OptInSessionService>([&locator] {
        return std::make_shared<NativeOptInSessionService>(locator.get<AnalyticsService>(),
                                                           locator.get<LocalStorageService>(),
                                                           locator.get<TrackingAuthorization>(), CoreAdMob::instance());
    });
    locator.registerFactory<DmaService>([&locator] {
        return std::make_shared<DmaScreenService>(locator.get<AppConfigService>(), locator.get<LocalStorageService>(),
                                                  locator.get<AttributionService>(), CoreFirebaseAnalytics::instance());
    });
}
