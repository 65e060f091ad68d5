/*
 * Builds the view record of a phone number using the shared phone row. The subtitle is the custom
 * title when set, else the number itself, and launchability is left to the content's default.
 */
#include "ui/codes/view_phone_code.h"

#include "domain/codes/phone_code.h"
#include "ui/codes/tivora_icons.h"
#include "ui/codes/view_messages.h"

std::shared_ptr<const ViewPhoneCode> ViewPhoneCode::fromPhoneCode(const std::shared_ptr<const PhoneCode>& code,
                                                    CodeObjectDataSource dataSource) {
    const auto s = ViewMessages::current();
    return std::make_shared<const ViewPhoneCode>(
        ViewCodeObjectHeader::of(*code, dataSource, s->qrCreationPhone(), code->customTitle().value_or(code->phoneNumber()),
                                 TivoraIcons::phone),
        ViewBidimensionalContent{.callToAction = s->qrResultPhoneCta(), .fields = {ViewMessages::phoneNumberRow(*s, code->phoneNumber())}, .actionRecord = code});
}
