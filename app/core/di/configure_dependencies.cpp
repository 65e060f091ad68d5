#include "core/di/configure_dependencies.h"

#include "core/analytics/core_amplitude_analytics.h"
#include "core/analytics/core_firebase_analytics.h"
#include "core/attribution/core_appsflyer_attribution.h"
#include "core/crashlytics/core_crashlytics.h"
#include "core/di/unowned.h"
#include "core/firebase/core_firebase.h"
#include "core/remote_config/core_remote_config.h"
#include "core/storage/core_local_storage.h"
#include "domain/parsing/code_object_message_factory.h"
#include "infrastructure/actions/map_launcher_qr_code_location_action_service.h"
#include "infrastructure/actions/sms_composer_code_action_service.h"
#include "infrastructure/analytics/combined_analytics_service.h"
#include "infrastructure/analytics/core_attribution_service.h"
#include "infrastructure/analytics/firebase_crashlytics_service.h"
#include "infrastructure/config/firebase_app_config_service.h"
#include "infrastructure/connectivity/device_connectivity_checker_service.h"
#include "infrastructure/device/application_information_service.h"
#include "infrastructure/device/keep_awake_prevent_device_sleep_service.h"
#include "infrastructure/device/platform_information_service.h"
#include "infrastructure/parsing/zxing_email_code_parser.h"
#include "infrastructure/parsing/zxing_location_code_parser.h"
#include "infrastructure/parsing/zxing_phone_code_parser.h"
#include "infrastructure/parsing/zxing_sms_code_parser.h"
#include "infrastructure/parsing/zxing_url_code_parser.h"
#include "infrastructure/parsing/zxing_wifi_code_parser.h"
#include "infrastructure/permissions/device_permission_service.h"
#include "infrastructure/preferences/key_value_local_storage_service.h"
#include "infrastructure/preferences/session_storage_service.h"
#include "infrastructure/settings/local_storage_get_user_config_service.h"
#include "infrastructure/sharing/device_share_app_service.h"
#include "platform/device/desktop_device_info_reader.h"
#include "platform/links/desktop_link_opener.h"
#include "platform/maps/desktop_map_launcher.h"
#include "platform/sharing/desktop_share_sheet.h"
#include "platform/sms/sms_link_composer.h"
#include "resources/l10n/s.h"

QCoro::Task<> initServiceLocator(ServiceLocator& locator) {
    // Eager singletons, built now.
    locator.registerSingleton(std::make_shared<CodeObjectMessageFactory>());

    // The one suspension of set-up.
    locator.registerSingletonAsync<ApplicationInformationService>(&ApplicationInformationService::create);
    co_await locator.ready<ApplicationInformationService>();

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

    // Content parsers: a new one at every lookup.
    locator.registerFactory<WifiCodeParser>([] { return std::make_shared<ZxingWifiCodeParser>(); });
    locator.registerFactory<SmsCodeParser>([] { return std::make_shared<ZxingSmsCodeParser>(); });
    locator.registerFactory<UrlCodeParser>([] { return std::make_shared<ZxingUrlCodeParser>(); });
    locator.registerFactory<LocationCodeParser>([] { return std::make_shared<ZxingLocationCodeParser>(); });
    locator.registerFactory<PhoneCodeParser>([] { return std::make_shared<ZxingPhoneCodeParser>(); });
    locator.registerFactory<EmailCodeParser>([] { return std::make_shared<ZxingEmailCodeParser>(); });

    // Code actions.
    locator.registerFactory<SmsCodeActionService>([] {
        return std::make_shared<SmsComposerCodeActionService>(
            std::make_shared<SmsLinkComposer>(std::make_shared<DesktopLinkOpener>()));
    });
    locator.registerFactory<LocationCodeActionService>([] {
        return std::make_shared<MapLauncherQrCodeLocationActionService>(
            std::make_shared<DesktopMapLauncher>(std::make_shared<DesktopLinkOpener>()));
    });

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
    // The messages of the locale loaded last: looked up only once the first locale is loaded.
    locator.registerFactory<S>([] { return S::current(); });

    // Outside-service adapters: factories that answer the process-wide instance.
    locator.registerFactory<CoreLocalStorage>([] { return unowned(CoreLocalStorage::instance()); });
    locator.registerFactory<CoreAmplitudeAnalytics>([] { return unowned(CoreAmplitudeAnalytics::instance()); });
    locator.registerFactory<CoreAppsflyerAttribution>([] { return unowned(CoreAppsflyerAttribution::instance()); });
    locator.registerFactory<CoreFirebase>([] { return unowned(CoreFirebase::instance()); });
    locator.registerFactory<CoreFirebaseAnalytics>([] { return unowned(CoreFirebaseAnalytics::instance()); });
    locator.registerFactory<AttributionService>(
        [&locator] { return std::make_shared<CoreAttributionService>(*locator.get<CoreAppsflyerAttribution>()); });

    // Records, export and backend senders.
    const auto shareAppService = std::make_shared<DeviceShareAppService>(std::make_shared<DesktopShareSheet>());
    locator.registerFactory<ShareAppService>([shareAppService] { return shareAppService; });
}

QCoro::Task<> configureDependencies(ServiceLocator& locator) {
    co_await initServiceLocator(locator);
}
