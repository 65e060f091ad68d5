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
#include "core/auth/core_firebase_auth.h"
#include "core/braze/core_braze.h"
#include "core/config/service_configuration.h"
#include "core/crashlytics/core_crashlytics.h"
#include "core/di/unowned.h"
#include "core/firebase/core_firebase.h"
#include "core/installations/core_firebase_installations.h"
#include "core/network/http_client.h"
#include "core/remote_config/core_remote_config.h"
#include "core/storage/core_local_storage.h"
#include "domain/creation/create_code_object_image_service.h"
#include "domain/parsing/bluesky_code_parser.h"
#include "domain/parsing/code_object_message_factory.h"
#include "domain/parsing/facebook_code_parser.h"
#include "domain/parsing/instagram_code_parser.h"
#include "domain/parsing/linkedin_code_parser.h"
#include "domain/parsing/snapchat_code_parser.h"
#include "domain/parsing/spotify_code_parser.h"
#include "domain/parsing/tiktok_code_parser.h"
#include "domain/parsing/twitter_code_parser.h"
#include "domain/parsing/viber_code_parser.h"
#include "domain/parsing/whatsapp_code_parser.h"
#include "domain/scanner/image_picker_service.h"
#include "domain/scanner/photo_library_picker.h"
#include "domain/scanner/read_barcode_from_camera.h"
#include "domain/scanner/read_code_object_from_image.h"
#include "domain/storage/create_record_repository.h"
#include "domain/storage/scan_record_repository.h"
#include "infrastructure/actions/device_calendar_calendar_code_action_service.h"
#include "infrastructure/actions/device_contacts_qr_code_contact_action_service.h"
#include "infrastructure/actions/device_contacts_qr_code_vcard_action_service.h"
#include "infrastructure/actions/device_wifi_code_action_service.h"
#include "infrastructure/actions/mail_composer_qr_code_email_action_service.h"
#include "infrastructure/actions/map_launcher_qr_code_location_action_service.h"
#include "infrastructure/actions/sms_composer_code_action_service.h"
#include "infrastructure/actions/url_launcher_url_based_code_action_service.h"
#include "infrastructure/ads/ad_trigger_service_impl.h"
#include "infrastructure/ads/admob_load_service.h"
#include "infrastructure/ads/full_screen_ad_state_service_impl.h"
#include "infrastructure/ads/recording_app_open_ad_functionalities.h"
#include "infrastructure/analytics/combined_analytics_service.h"
#include "infrastructure/analytics/core_attribution_service.h"
#include "infrastructure/analytics/firebase_crashlytics_service.h"
#include "infrastructure/backend/firebase_functions_service.h"
#include "infrastructure/backend/rest_functions_service.h"
#include "infrastructure/backend/transport_functions_service.h"
#include "infrastructure/config/firebase_app_config_service.h"
#include "infrastructure/connectivity/device_connectivity_checker_service.h"
#include "infrastructure/consent/dma_screen_service.h"
#include "infrastructure/consent/native_opt_in_session_service.h"
#include "infrastructure/creation/device_create_code_object_image_service.h"
#include "infrastructure/device/application_information_service.h"
#include "infrastructure/device/keep_awake_prevent_device_sleep_service.h"
#include "infrastructure/device/platform_information_service.h"
#include "infrastructure/notifications/braze_remote_notifications_service.h"
#include "infrastructure/parsing/device_contacts_vcard_code_parser.h"
#include "infrastructure/parsing/zxing_calendar_code_parser.h"
#include "infrastructure/parsing/zxing_contact_code_parser.h"
#include "infrastructure/parsing/zxing_email_code_parser.h"
#include "infrastructure/parsing/zxing_location_code_parser.h"
#include "infrastructure/parsing/zxing_phone_code_parser.h"
#include "infrastructure/parsing/zxing_sms_code_parser.h"
#include "infrastructure/parsing/zxing_url_code_parser.h"
#include "infrastructure/parsing/zxing_wifi_code_parser.h"
#include "infrastructure/permissions/device_permission_service.h"
#include "infrastructure/preferences/key_value_local_storage_service.h"
#include "infrastructure/preferences/session_storage_service.h"
#include "infrastructure/products/firebase_retrieve_product_from_barcode.h"
#include "infrastructure/scanner/device_camera_manager_service.h"
#include "infrastructure/scanner/file_dialog_photo_library_picker.h"
#include "infrastructure/scanner/mlkit_read_barcode_from_camera.h"
#include "infrastructure/scanner/mlkit_read_code_object_from_image.h"
#include "infrastructure/scanner/photo_library_image_picker_service.h"
#include "infrastructure/settings/local_storage_get_user_config_service.h"
#include "infrastructure/sharing/device_share_app_service.h"
#include "infrastructure/storage/box_barcode_product_repository.h"
#include "infrastructure/storage/box_create_record_repository.h"
#include "infrastructure/storage/box_provider.h"
#include "infrastructure/storage/box_scan_record_repository.h"
#include "infrastructure/storage/code_object_from_box_factory.h"
#include "infrastructure/storage/in_memory_barcode_product_repository.h"
#include "infrastructure/storage/in_memory_scan_record_repository.h"
#include "infrastructure/storage/platform_io_provider.h"
#include "infrastructure/storage/product_from_box_factory.h"
#include "infrastructure/version/native_store_version_service.h"
#include "infrastructure/version/update_version_service.h"
#include "platform/calendar/ics_calendar_store.h"
#include "platform/camera/file_camera_provider.h"
#include "platform/camera/qt_camera_provider.h"
#include "platform/contacts/vcard_contacts_store.h"
#include "platform/device/desktop_device_info_reader.h"
#include "platform/links/desktop_link_opener.h"
#include "platform/mail/mailto_mail_composer.h"
#include "platform/maps/desktop_map_launcher.h"
#include "platform/sharing/desktop_share_sheet.h"
#include "platform/sms/sms_link_composer.h"
#include "platform/wifi/nmcli_wifi_joiner.h"
#include "resources/l10n/s.h"
#include "ui/codes/view_factories_registrations.h"
#include "ui/shell/no_empty_route_observer.h"

#include <QDir>

namespace {

// Image files stand in for the camera when "camera_files" names them (files or folders).
std::shared_ptr<CameraProvider> cameraProvider() {
    const QString files = ServiceConfiguration::instance().value(QStringLiteral("camera_files"));
    if (!files.isEmpty())
        return std::make_shared<FileCameraProvider>(files.split(QDir::listSeparator(), Qt::SkipEmptyParts));
    return std::make_shared<QtCameraProvider>();
}

// Each lookup waits for the platform information, which is read once.
QCoro::Task<std::shared_ptr<WifiCodeActionService>> createWifiCodeActionService(ServiceLocator& locator) {
    auto platformInformation = co_await locator.getAsync<PlatformInformationService>();
    co_return std::make_shared<DeviceWifiCodeActionService>(std::move(platformInformation),
                                                            std::make_shared<NmcliWifiJoiner>());
}

}  // namespace

QCoro::Task<> initServiceLocator(ServiceLocator& locator) {
    // Eager singletons, built now.
    locator.registerSingleton(std::make_shared<CodeObjectMessageFactory>());
    locator.registerSingleton(std::make_shared<CodeObjectFromBoxFactory>());
    locator.registerSingleton(std::make_shared<ProductFromBoxFactory>());
    locator.registerSingleton<NoEmptyRouteObserver>(std::make_shared<NoEmptyRouteObserver>());

    // The one suspension of set-up.
    locator.registerSingletonAsync<ApplicationInformationService>(&ApplicationInformationService::create);
    co_await locator.ready<ApplicationInformationService>();
    registerViewFactories(locator);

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
    // The device camera: its platform layer, then its one owner, built now.
    locator.registerLazySingleton<CameraProvider>(cameraProvider);
    locator.registerSingleton<CameraManagerService>(std::make_shared<DeviceCameraManagerService>(
        locator.get<ErrorLogService>(), locator.get<CameraProvider>()));
    locator.registerFactoryAsync<WifiCodeActionService>([&locator] { return createWifiCodeActionService(locator); });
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
    // The record store.
    locator.registerLazySingleton<PlatformIOProvider>([] { return std::make_shared<PlatformIOProvider>(); });
    locator.registerLazySingleton<BoxProvider>([] { return std::make_shared<BoxProvider>(); });
    locator.registerLazySingleton<BoxBarcodeProductRepository>([&locator] {
        return std::make_shared<BoxBarcodeProductRepository>(
            locator.get<BoxProvider>(), locator.get<ProductFromBoxFactory>(), locator.get<PlatformIOProvider>());
    });
    locator.registerLazySingleton<ScanRecordRepository>(
        [&locator] {
            return std::make_shared<InMemoryScanRecordRepository>(locator.get<PlatformIOProvider>(),
                                                                  locator.get<CreateCodeObjectImageService>(),
                                                                  locator.get<InMemoryBarcodeProductRepository>());
        },
        QStringLiteral("inMemoryScanRecordRepository"));
    locator.registerLazySingleton<CreateRecordRepository>([&locator] {
        return std::make_shared<BoxCreateRecordRepository>(
            locator.get<BoxProvider>(), locator.get<CodeObjectFromBoxFactory>(), locator.get<PlatformIOProvider>(),
            locator.get<CreateCodeObjectImageService>());
    });
    locator.registerLazySingleton<ScanRecordRepository>([&locator] {
        return std::make_shared<BoxScanRecordRepository>(
            locator.get<BoxProvider>(), locator.get<CodeObjectFromBoxFactory>(),
            locator.get<BoxBarcodeProductRepository>(), locator.get<PlatformIOProvider>(),
            locator.get<CreateCodeObjectImageService>());
    });

    // Content parsers: a new one at every lookup.
    locator.registerFactory<BlueskyCodeParser>([] { return std::make_shared<BlueskyCodeParser>(); });
    locator.registerFactory<FacebookCodeParser>([] { return std::make_shared<FacebookCodeParser>(); });
    locator.registerFactory<InstagramCodeParser>([] { return std::make_shared<InstagramCodeParser>(); });
    locator.registerFactory<LinkedinCodeParser>([&locator] {
        return std::make_shared<LinkedinCodeParser>(
            locator.get<ConnectivityCheckerService>(),
            RedirectLookup(std::make_shared<HttpClient>(), LinkedinCodeParser::lookupHosts()));
    });
    locator.registerFactory<SnapchatCodeParser>([] { return std::make_shared<SnapchatCodeParser>(); });
    locator.registerFactory<SpotifyCodeParser>([] { return std::make_shared<SpotifyCodeParser>(); });
    locator.registerFactory<TwitterCodeParser>([] { return std::make_shared<TwitterCodeParser>(); });
    locator.registerFactory<ViberCodeParser>([] { return std::make_shared<ViberCodeParser>(); });
    locator.registerFactory<WhatsappCodeParser>([] { return std::make_shared<WhatsappCodeParser>(); });
    locator.registerFactory<TikTokCodeParser>([&locator] {
        return std::make_shared<TikTokCodeParser>(
            locator.get<ConnectivityCheckerService>(),
            RedirectLookup(std::make_shared<HttpClient>(), TikTokCodeParser::lookupHosts()));
    });
    locator.registerFactory<WifiCodeParser>([] { return std::make_shared<ZxingWifiCodeParser>(); });
    locator.registerFactory<ContactCodeParser>([] { return std::make_shared<ZxingContactCodeParser>(); });
    locator.registerFactory<SmsCodeParser>([] { return std::make_shared<ZxingSmsCodeParser>(); });
    locator.registerFactory<VCardCodeParser>([] { return std::make_shared<DeviceContactsVCardCodeParser>(); });
    locator.registerFactory<UrlCodeParser>([] { return std::make_shared<ZxingUrlCodeParser>(); });
    locator.registerFactory<CalendarCodeParser>([] { return std::make_shared<ZXingCalendarCodeParser>(); });
    locator.registerFactory<LocationCodeParser>([] { return std::make_shared<ZxingLocationCodeParser>(); });
    locator.registerFactory<PhoneCodeParser>([] { return std::make_shared<ZxingPhoneCodeParser>(); });
    locator.registerFactory<EmailCodeParser>([] { return std::make_shared<ZxingEmailCodeParser>(); });

    // Code actions.
    locator.registerFactory<SmsCodeActionService>([] {
        return std::make_shared<SmsComposerCodeActionService>(
            std::make_shared<SmsLinkComposer>(std::make_shared<DesktopLinkOpener>()));
    });
    locator.registerFactory<UrlBasedCodeActionService>([&locator] {
        return std::make_shared<UrlLauncherUrlBasedCodeActionService>(
            locator.get<ErrorLogService>(), locator.get<ConnectivityCheckerService>(),
            std::make_shared<DesktopLinkOpener>());
    });
    locator.registerFactory<EmailCodeActionService>([&locator] {
        const auto opener = std::make_shared<DesktopLinkOpener>();
        return std::make_shared<MailComposerQrCodeEmailActionService>(
            locator.get<ErrorLogService>(), std::make_shared<MailtoMailComposer>(opener), opener);
    });
    locator.registerFactory<LocationCodeActionService>([] {
        return std::make_shared<MapLauncherQrCodeLocationActionService>(
            std::make_shared<DesktopMapLauncher>(std::make_shared<DesktopLinkOpener>()));
    });
    locator.registerFactory<ContactCodeActionService>([&locator] {
        return std::make_shared<DeviceContactsQrCodeContactActionService>(
            locator.get<PermissionService>(), locator.get<ErrorLogService>(), std::make_shared<VCardContactsStore>());
    });
    locator.registerFactory<VCardCodeActionService>([&locator] {
        return std::make_shared<DeviceContactsQrCodeVCardActionService>(
            locator.get<PermissionService>(), locator.get<ErrorLogService>(), std::make_shared<VCardContactsStore>());
    });
    locator.registerFactory<CalendarCodeActionService>([&locator] {
        return std::make_shared<DeviceCalendarCalendarCodeActionService>(
            locator.get<PermissionService>(), locator.get<ErrorLogService>(), std::make_shared<IcsCalendarStore>());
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
    locator.registerFactory<StoreVersionService>(
        [&locator] { return std::make_shared<NativeStoreVersionService>(locator.get<ErrorLogService>()); });
    locator.registerFactory<UpdateVersionService>([&locator] {
        return std::make_shared<UpdateVersionService>(locator.get<SessionStorageService>(), locator.get<AppConfigService>(),
                                                      locator.get<StoreVersionService>());
    });
    locator.registerFactory<FunctionService>([&locator] {
        return std::make_shared<TransportFunctionsService>(locator.get<FirebaseFunctionsService>(),
                                                           locator.get<RestFunctionsService>(),
                                                           locator.get<AppConfigService>());
    });
    locator.registerFactory<RestFunctionsService>([&locator] {
        return std::make_shared<RestFunctionsService>(locator.get<AppConfigService>(), CoreFirebaseAuth::instance());
    });
    locator.registerSingleton<FirebaseFunctionsService>(
        std::make_shared<FirebaseFunctionsService>(CoreFirebaseAuth::instance()));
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

    // Records, export and backend senders.
    locator.registerFactory<RetrieveProductFromBarcode>([&locator] {
        return std::make_shared<FirebaseRetrieveProductFromBarcode>(
            locator.get<FunctionService>(), QString(), locator.get<LocalStorageService>(),
            locator.get<AnalyticsService>(), locator.get<PlatformIOProvider>()->cachedPath());
    });
    locator.registerFactory<PhotoLibraryPicker>([] { return std::make_shared<FileDialogPhotoLibraryPicker>(); });
    locator.registerFactory<ImagePickerService>([] { return std::make_shared<PhotoLibraryImagePickerService>(); });
    locator.registerFactory<ReadBarcodeFromCamera>([] { return std::make_shared<MLKitReadBarcodeFromCamera>(); });
    locator.registerFactory<ReadCodeObjectFromImage>([] { return std::make_shared<MLKitReadCodeObjectFromImage>(); });
    locator.registerFactory<InMemoryBarcodeProductRepository>(
        [&locator] { return std::make_shared<InMemoryBarcodeProductRepository>(locator.get<PlatformIOProvider>()); });
    locator.registerFactory<CreateCodeObjectImageService>(
        [] { return std::make_shared<DeviceCreateCodeObjectImageService>(); });
    const auto shareAppService = std::make_shared<DeviceShareAppService>(std::make_shared<DesktopShareSheet>());
    locator.registerFactory<ShareAppService>([shareAppService] { return shareAppService; });
    locator.registerFactory<DmaService>([] { return std::make_shared<DmaScreenService>(); });
    locator.registerFactory<IRemoteNotificationService>(
        [&locator] { return std::make_shared<BrazeRemoteNotificationsService>(*locator.get<CoreBraze>()); });
}

QCoro::Task<> configureDependencies(ServiceLocator& locator) {
    co_await initServiceLocator(locator);
}
