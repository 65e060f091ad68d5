#include "infrastructure/ads/ads_registrations.h"

#include "core/di/service_locator.h"
#include "infrastructure/ads/ad_trigger_service_impl.h"
#include "infrastructure/ads/admob_load_service.h"
#include "infrastructure/ads/full_screen_ad_state_service_impl.h"
#include "infrastructure/ads/recording_app_open_ad_functionalities.h"

void registerAds(ServiceLocator& locator) {
    locator.registerLazySingleton<FullScreenAdStateService>(
        [&locator] { return std::make_shared<FullScreenAdStateServiceImpl>(locator.get<AnalyticsService>()); });
    locator.registerLazySingleton<AdLoadService>([] { return std::make_shared<AdmobLoadService>(); });
    locator.registerLazySingleton<AppOpenAdFunctionalities>(
        [] { return std::make_shared<RecordingAppOpenAdFunctionalities>(); });
    locator.registerLazySingleton<AdTriggerService>([] { return std::make_shared<AdTriggerServiceImpl>(); });
}
