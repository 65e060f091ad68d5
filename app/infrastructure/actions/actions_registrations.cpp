/*
 * Registers a factory with the service locator for each kind of code action, wiring the action
 * service to the platform helper that carries it out. Only the wifi action is registered
 * asynchronously, because it needs the platform information service first. The others fetch their
 * dependencies from the locator synchronously inside their factories. The factories capture the
 * locator by reference, so it must outlive every lookup.
 */
#include "infrastructure/actions/actions_registrations.h"

#include "core/di/service_locator.h"
#include "infrastructure/actions/device_calendar_calendar_code_action_service.h"
#include "infrastructure/actions/device_contacts_qr_code_contact_action_service.h"
#include "infrastructure/actions/device_contacts_qr_code_vcard_action_service.h"
#include "infrastructure/actions/device_wifi_code_action_service.h"
#include "infrastructure/actions/mail_composer_qr_code_email_action_service.h"
#include "infrastructure/actions/map_launcher_qr_code_location_action_service.h"
#include "infrastructure/actions/sms_composer_code_action_service.h"
#include "infrastructure/actions/url_launcher_url_based_code_action_service.h"
#include "infrastructure/device/platform_information_service.h"
#include "platform/calendar/ics_calendar_store.h"
#include "platform/contacts/vcard_contacts_store.h"
#include "platform/links/desktop_link_opener.h"
#include "platform/mail/mailto_mail_composer.h"
#include "platform/maps/desktop_map_launcher.h"
#include "platform/sms/sms_link_composer.h"
#include "platform/wifi/nmcli_wifi_joiner.h"

namespace {

// Each lookup waits for the platform information, which is read once.
QCoro::Task<std::shared_ptr<WifiCodeActionService>> createWifiCodeActionService(ServiceLocator& locator) {
    // The co_await suspends only this factory's task; registerActions itself returns without
    // waiting for platform information.
    auto platformInformation = co_await locator.getAsync<PlatformInformationService>();
    co_return std::make_shared<DeviceWifiCodeActionService>(std::move(platformInformation),
                                                            std::make_shared<NmcliWifiJoiner>());
}

}  // namespace

void registerActions(ServiceLocator& locator) {
    locator.registerFactoryAsync<WifiCodeActionService>([&locator] { return createWifiCodeActionService(locator); });
    // Helpers such as DesktopLinkOpener are built fresh inside each factory call rather than taken
    // from the locator.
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
        // One opener is shared by the mailto composer and the action service itself.
        const auto opener = std::make_shared<DesktopLinkOpener>();
        return std::make_shared<MailComposerQrCodeEmailActionService>(
            locator.get<ErrorLogService>(), std::make_shared<MailtoMailComposer>(opener), opener);
    });
    locator.registerFactory<LocationCodeActionService>([] {
        return std::make_shared<MapLauncherQrCodeLocationActionService>(
            std::make_shared<DesktopMapLauncher>(std::make_shared<DesktopLinkOpener>()));
    });
    locator.registerFactory<ContactCodeActionService>([&locator] {
        // The contact, vCard and calendar actions each take the permission service besides the
        // error log, and each gets a fresh store of its own.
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
}
