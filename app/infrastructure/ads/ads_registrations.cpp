/*
 * Registers the ad services as lazy singletons, each built on its first lookup from collaborators
 * taken out of the locator. The lambdas capture the locator by reference, so it must outlive the
 * first lookup of each service.
 */
#include "infrastructure/ads/ads_registrations.h"

#include "core/ads/core_ad_mob.h"
#include "core/attribution/core_appsflyer_attribution.h"
#include "core/di/service_locator.h"
#include "domain/analytics/error_log_service.h"
#include "domain/config/app_config_service.h"
#include "domain/connectivity/connectivity_checker_service.h"
#include "domain/consent/ad_permission_service.h"
#include "domain/preferences/local_storage_service.h"
#include "infrastructure/ads/ad_trigger_service_impl.h"
#include "infrastructure/ads/admob_load_service.h"
#include "infrastructure/ads/app_open_ad_functionalities_impl.h"
#include "infrastructure/ads/full_screen_ad_state_service_impl.h"

void registerAds(ServiceLocator& locator) {
    locator.registerLazySingleton<FullScreenAdStateService>(
        [&locator] { return std::make_shared<FullScreenAdStateServiceImpl>(locator.get<AnalyticsService>()); });
    // The attribution and the ad network come from process-wide instances rather than from the
    // locator.
    locator.registerLazySingleton<AdLoadService>([&locator] {
        return std::make_shared<AdmobLoadService>(AdmobLoadService::Collaborators{
            locator.get<AppConfigService>(), locator.get<LocalStorageService>(), locator.get<AdPermissionService>(),
            CoreAppsflyerAttribution::instance(), locator.get<ErrorLogService>(),
            locator.get<ConnectivityCheckerService>(), locator.get<FullScreenAdStateService>(),
            CoreAdMob::instance().network()});
    });
    locator.registerLazySingleton<AdTriggerService>([&locator] {
        // Depends on AdLoadService, so resolving the trigger service also builds the load service
        // if needed.
        return std::make_shared<AdTriggerServiceImpl>(AdTriggerServiceImpl::Collaborators{
            locator.get<LocalStorageService>(), locator.get<AppConfigService>(), locator.get<AnalyticsService>(),
            locator.get<AdPermissionService>(), locator.get<AdLoadService>()});
    });
    locator.registerLazySingleton<AppOpenAdFunctionalities>([&locator] {
        // Needs the trigger, load and full-screen state services, resolved here on first lookup.
        return std::make_shared<AppOpenAdFunctionalitiesImpl>(AppOpenAdFunctionalitiesImpl::Collaborators{
            locator.get<AppConfigService>(), locator.get<ConnectivityCheckerService>(),
            locator.get<AdTriggerService>(), locator.get<AdLoadService>(), locator.get<FullScreenAdStateService>(),
            locator.get<AnalyticsService>(), locator.get<ErrorLogService>(), locator.get<LocalStorageService>()});
    });
}
