/*
 * Wires the code parsers into the service locator. A single `CodeObjectMessageFactory` instance is
 * registered, plus a factory per parser type. Social-network parsers are registered under their
 * own concrete types. The content kinds (Wi-Fi, contact, SMS, URL, calendar, location, phone,
 * e-mail) are registered under abstract parser types bound to the ZXing-based classes. vCard is
 * bound to the device-contacts parser instead. The LinkedIn and TikTok parsers also receive the
 * connectivity checker and a redirect lookup.
 */
#include "infrastructure/parsing/parsing_registrations.h"

#include "core/di/service_locator.h"
#include "core/network/http_client.h"
#include "domain/connectivity/connectivity_checker_service.h"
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
#include "infrastructure/parsing/device_contacts_vcard_code_parser.h"
#include "infrastructure/parsing/zxing_calendar_code_parser.h"
#include "infrastructure/parsing/zxing_contact_code_parser.h"
#include "infrastructure/parsing/zxing_email_code_parser.h"
#include "infrastructure/parsing/zxing_location_code_parser.h"
#include "infrastructure/parsing/zxing_phone_code_parser.h"
#include "infrastructure/parsing/zxing_sms_code_parser.h"
#include "infrastructure/parsing/zxing_url_code_parser.h"
#include "infrastructure/parsing/zxing_wifi_code_parser.h"

void registerParsing(ServiceLocator& locator) {
    // Built once at registration, so every lookup shares this one factory.
    locator.registerSingleton(std::make_shared<CodeObjectMessageFactory>());

    locator.registerFactory<BlueskyCodeParser>([] { return std::make_shared<BlueskyCodeParser>(); });
    locator.registerFactory<FacebookCodeParser>([] { return std::make_shared<FacebookCodeParser>(); });
    locator.registerFactory<InstagramCodeParser>([] { return std::make_shared<InstagramCodeParser>(); });
    // The lambda captures `locator` by reference, so the locator must outlive every lookup of this
    // parser. `ConnectivityCheckerService` is resolved at lookup time, so it only needs to be
    // registered by then. Each build creates a new `HttpClient` and a `RedirectLookup` limited to
    // `LinkedinCodeParser::lookupHosts()`.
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
    // Built the same way as the LinkedIn parser, with TikTok's own lookup hosts.
    locator.registerFactory<TikTokCodeParser>([&locator] {
        return std::make_shared<TikTokCodeParser>(
            locator.get<ConnectivityCheckerService>(),
            RedirectLookup(std::make_shared<HttpClient>(), TikTokCodeParser::lookupHosts()));
    });
    // Callers ask for the abstract `WifiCodeParser` and receive the ZXing-based class. Changing
    // the implementation only needs this line, and the same holds for the eight bindings below.
    locator.registerFactory<WifiCodeParser>([] { return std::make_shared<ZxingWifiCodeParser>(); });
    locator.registerFactory<ContactCodeParser>([] { return std::make_shared<ZxingContactCodeParser>(); });
    locator.registerFactory<SmsCodeParser>([] { return std::make_shared<ZxingSmsCodeParser>(); });
    // The only content kind not bound to a ZXing-based class; it reads cards through
    // `VCardReader`.
    locator.registerFactory<VCardCodeParser>([] { return std::make_shared<DeviceContactsVCardCodeParser>(); });
    locator.registerFactory<UrlCodeParser>([] { return std::make_shared<ZxingUrlCodeParser>(); });
    locator.registerFactory<CalendarCodeParser>([] { return std::make_shared<ZXingCalendarCodeParser>(); });
    locator.registerFactory<LocationCodeParser>([] { return std::make_shared<ZxingLocationCodeParser>(); });
    locator.registerFactory<PhoneCodeParser>([] { return std::make_shared<ZxingPhoneCodeParser>(); });
    locator.registerFactory<EmailCodeParser>([] { return std::make_shared<ZxingEmailCodeParser>(); });
}
