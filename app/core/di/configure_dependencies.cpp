#include "core/di/configure_dependencies.h"

#include "core/di/unowned.h"
#include "core/firebase/core_firebase.h"
#include "domain/parsing/code_object_message_factory.h"
#include "infrastructure/actions/map_launcher_qr_code_location_action_service.h"
#include "infrastructure/actions/sms_composer_code_action_service.h"
#include "infrastructure/parsing/zxing_email_code_parser.h"
#include "infrastructure/parsing/zxing_location_code_parser.h"
#include "infrastructure/parsing/zxing_phone_code_parser.h"
#include "infrastructure/parsing/zxing_sms_code_parser.h"
#include "infrastructure/parsing/zxing_url_code_parser.h"
#include "infrastructure/parsing/zxing_wifi_code_parser.h"
#include "infrastructure/sharing/device_share_app_service.h"
#include "platform/links/desktop_link_opener.h"
#include "platform/maps/desktop_map_launcher.h"
#include "platform/sharing/desktop_share_sheet.h"
#include "platform/sms/sms_link_composer.h"
#include "resources/l10n/s.h"

QCoro::Task<> initServiceLocator(ServiceLocator& locator) {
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

    // The messages of the locale loaded last: looked up only once the first locale is loaded.
    locator.registerFactory<S>([] { return S::current(); });
    // Outside-service adapters: factories that answer the process-wide instance.
    locator.registerFactory<CoreFirebase>([] { return unowned(CoreFirebase::instance()); });
    // Records, export and backend senders.
    const auto shareAppService = std::make_shared<DeviceShareAppService>(std::make_shared<DesktopShareSheet>());
    locator.registerFactory<ShareAppService>([shareAppService] { return shareAppService; });

    locator.registerSingleton(std::make_shared<CodeObjectMessageFactory>());
    co_return;
}

QCoro::Task<> configureDependencies(ServiceLocator& locator) {
    co_await initServiceLocator(locator);
}
