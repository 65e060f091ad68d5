#include "core/di/configure_dependencies.h"

#include "application/notifications/remote_notification_service.h"
#include "application/settings/theme_cubit.h"
#include "application/shell/core_startup_service.h"
#include "application/shell/main_screen_cubit.h"
#include "application/shell/startup_router_service.h"
#include "application/shell/startup_service.h"
#include "core/ads/core_ad_mob.h"
#include "core/analytics/core_amplitude_analytics.h"
#include "core/analytics/core_firebase_analytics.h"
#include "core/attribution/core_appsflyer_attribution.h"
#include "core/attribution/core_tik_tok_business.h"
#include "core/braze/core_braze.h"
#include "core/crashlytics/core_crashlytics.h"
#include "core/di/unowned.h"
#include "core/firebase/core_firebase.h"
#include "core/installations/core_firebase_installations.h"
#include "core/remote_config/core_remote_config.h"
#include "core/storage/core_local_storage.h"
#include "infrastructure/ads/ad_trigger_service_impl.h"
#include "infrastructure/ads/admob_load_service.h"
#include "infrastructure/ads/full_screen_ad_state_service_impl.h"
#include "infrastructure/ads/recording_app_open_ad_functionalities.h"
#include "infrastructure/analytics/combined_analytics_service.h"
#include "infrastructure/analytics/core_attribution_service.h"
#include "infrastructure/analytics/firebase_crashlytics_service.h"
#include "infrastructure/config/firebase_app_config_service.h"
#include "infrastructure/consent/dma_screen_service.h"
#include "infrastructure/consent/native_opt_in_session_service.h"
#include "infrastructure/connectivity/device_connectivity_checker_service.h"
#include "infrastructure/device/application_information_service.h"
#include "infrastructure/device/keep_awake_prevent_device_sleep_service.h"
#include "infrastructure/device/platform_information_service.h"
#include "infrastructure/notifications/braze_remote_notifications_service.h"
#include "infrastructure/permissions/device_permission_service.h"
#include "infrastructure/preferences/key_value_local_storage_service.h"
#include "infrastructure/preferences/session_storage_service.h"
#include "infrastructure/settings/local_storage_get_user_config_service.h"
#include "platform/device/desktop_device_info_reader.h"
#include "resources/l10n/s.h"
#include "ui/shell/no_empty_route_observer.h"

QCoro::Task<> initServiceLocator(ServiceLocator& locator) {
    locator.registerSingleton<NoEmptyRouteObserver>(std::make_shared<NoEmptyRouteObserver>());
    // The one suspension of set-up.
    locator.registerSingletonAsync<ApplicationInformationService>(&ApplicationInformationService::create);
    co_await locator.ready<ApplicationInformationService>();

    locator.registerLazySingleton<MainScreenCubit>([] { return std::make_shared<MainScreenCubit>(); });
    locator.registerLazySingleton<ThemeCubit>([] { return std::make_shared<ThemeCubit>(); });
    locator.registerLazySingleton<ConnectivityCheckerService>(
        [] { return std::make_shared<DeviceConnectivityCheckerService>(); });
    locator.registerLazySingleton<ErrorLogService>(
        [] { return std::make_shared<FirebaseCrashlyticsService>(CoreCrashlytics::instance()); });
    locator.registerLazySingleton<AppConfigService>([&locator] {
        return std::make_shared<FirebaseAppConfigService>(CoreRemoteConfig::instance(),
                                                          locator.get<LocalStorageService>());
    });
    // Created now and not awaited: its users wait for it through the asynchronous lookup.
    locator.registerFactory<DeviceInfoReader>([] { return std::make_shared<DesktopDeviceInfoReader>(); });
    locator.registerSingletonAsync<PlatformInformationService>(
        [&locator] { return PlatformInformationService::create(locator.get<DeviceInfoReader>()); });
    locator.registerLazySingleton<AnalyticsService>([] {
        return std::make_shared<CombinedAnalyticsService>(CoreFirebaseAnalytics::instance(),
                                                          CoreAmplitudeAnalytics::instance());
    });
    locator.registerLazySingleton<FullScreenAdStateService>(
        [&locator] { return std::make_shared<FullScreenAdStateServiceImpl>(locator.get<AnalyticsService>()); });
    locator.registerLazySingleton<AdLoadService>([] { return std::make_shared<AdmobLoadService>(); });
    locator.registerLazySingleton<AppOpenAdFunctionalities>(
        [] { return std::make_shared<RecordingAppOpenAdFunctionalities>(); });
    locator.registerLazySingleton<AdTriggerService>([] { return std::make_shared<AdTriggerServiceImpl>(); });

    // Foundation services.
    locator.registerFactory<LocalStorageService>(
        [] { return std::make_shared<KeyValueLocalStorageService>(CoreLocalStorage::instance()); });
    locator.registerFactory<SessionStorageService>(
        [&locator] { return std::make_shared<SessionStorageService>(locator.get<LocalStorageService>()); });
    locator.registerFactory<GetUserConfigService>(
        [&locator] { return std::make_shared<LocalStorageGetUserConfigService>(locator.get<LocalStorageService>()); });
    locator.registerFactory<PermissionService>(
        [] { return std::make_shared<DevicePermissionService>(SystemPermissions::instance()); });
    locator.registerFactory<PreventDeviceSleepService>(
        [] { return std::make_shared<KeepAwakePreventDeviceSleepService>(KeepAwake::instance()); });
    locator.registerFactory<OptInSessionService>([] { return std::make_shared<NativeOptInSessionService>(); });
    // The messages of the locale loaded last: looked up only once the first locale is loaded.
    locator.registerFactory<S>([] { return S::current(); });

    // Start-up.
    locator.registerFactory<CoreStartupService>([] { return unowned(CoreStartupService::instance()); });
    locator.registerFactory<StartupService>([&locator] {
        return std::make_shared<StartupService>(StartupService::Collaborators{
            locator.get<SessionStorageService>(), locator.get<AnalyticsService>(), locator.get<AdTriggerService>(),
            locator.get<OptInSessionService>(), *locator.get<CoreStartupService>(),
            *locator.get<CoreAmplitudeAnalytics>(), *locator.get<CoreFirebaseInstallations>(),
            locator.get<AdLoadService>()});
    });
    locator.registerFactory<StartupRouterService>([&locator] {
        return std::make_shared<StartupRouterService>(locator.get<SessionStorageService>(), locator.get<DmaService>(),
                                                      locator.get<AppConfigService>());
    });

    // Outside-service adapters: factories that answer the process-wide instance.
    locator.registerFactory<CoreLocalStorage>([] { return unowned(CoreLocalStorage::instance()); });
    locator.registerFactory<CoreAmplitudeAnalytics>([] { return unowned(CoreAmplitudeAnalytics::instance()); });
    locator.registerFactory<CoreBraze>([] { return unowned(CoreBraze::instance()); });
    locator.registerFactory<CoreAppsflyerAttribution>([] { return unowned(CoreAppsflyerAttribution::instance()); });
    locator.registerFactory<CoreAdMob>([] { return unowned(CoreAdMob::instance()); });
    locator.registerFactory<CoreTikTokBusiness>([] { return unowned(CoreTikTokBusiness::instance()); });
    locator.registerFactory<CoreFirebase>([] { return unowned(CoreFirebase::instance()); });
    locator.registerFactory<CoreFirebaseInstallations>([] { return unowned(CoreFirebaseInstallations::instance()); });
    locator.registerFactory<CoreFirebaseAnalytics>([] { return unowned(CoreFirebaseAnalytics::instance()); });
    locator.registerFactory<AttributionService>(
        [&locator] { return std::make_shared<CoreAttributionService>(*locator.get<CoreAppsflyerAttribution>()); });
    locator.registerFactory<DmaService>([] { return std::make_shared<DmaScreenService>(); });
    locator.registerFactory<IRemoteNotificationService>(
        [&locator] { return std::make_shared<BrazeRemoteNotificationsService>(*locator.get<CoreBraze>()); });
}

QCoro::Task<> configureDependencies(ServiceLocator& locator) {
    co_await initServiceLocator(locator);
}
