/*
 * Maps a record to its action service by the record's runtime type. Link-based records are tested
 * first with a dynamic cast, so any subclass of UrlBasedCode goes to the link service. Every other
 * type must match exactly, so a subclass of one of the listed types gets no action. Only the Wi-Fi
 * service is obtained asynchronously from the locator.
 */
#include "domain/actions/code_action_service_factory.h"

#include "core/di/service_locator.h"
#include "domain/actions/calendar_code_action_service.h"
#include "domain/actions/contact_code_action_service.h"
#include "domain/actions/email_code_action_service.h"
#include "domain/actions/location_code_action_service.h"
#include "domain/actions/qr_code_unimplemented_action_exception.h"
#include "domain/actions/sms_code_action_service.h"
#include "domain/actions/url_based_code_action_service.h"
#include "domain/actions/vcard_code_action_service.h"
#include "domain/actions/wifi_code_action_service.h"
#include "domain/codes/calendar_code.h"
#include "domain/codes/contact_code.h"
#include "domain/codes/email_code.h"
#include "domain/codes/location_code.h"
#include "domain/codes/sms_code.h"
#include "domain/codes/url_based_code.h"
#include "domain/codes/vcard_code.h"
#include "domain/codes/wifi_code.h"

#include <typeindex>

QCoro::Task<std::shared_ptr<CodeActionService>> CodeActionServiceFactory::execute(
    std::shared_ptr<const BidimensionalCode> code) {
    auto& locator = ServiceLocator::instance();
    // Checked before the exact matches, so a link-based record never reaches them.
    if (std::dynamic_pointer_cast<const UrlBasedCode>(code))
        co_return locator.get<UrlBasedCodeActionService>();
    // typeid of the dereferenced record gives its most-derived type, because the record type is
    // polymorphic.
    const std::type_index type(typeid(*code));
    if (type == typeid(ContactCode))
        co_return locator.get<ContactCodeActionService>();
    if (type == typeid(CalendarCode))
        co_return locator.get<CalendarCodeActionService>();
    if (type == typeid(EmailCode))
        co_return locator.get<EmailCodeActionService>();
    if (type == typeid(LocationCode))
        co_return locator.get<LocationCodeActionService>();
    if (type == typeid(SmsCode))
        co_return locator.get<SmsCodeActionService>();
    if (type == typeid(VCardCode))
        co_return locator.get<VCardCodeActionService>();
    // This is the only lookup that must be awaited.
    if (type == typeid(WifiCode))
        co_return co_await locator.getAsync<WifiCodeActionService>();
    // Reached only by types that none of the checks above match. The exception travels through the
    // task to whoever awaits it.
    throw QrCodeUnimplementedActionException();
}
