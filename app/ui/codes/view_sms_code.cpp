/*
 * Builds the view record of a text message. It always adds a phone row holding every number of the
 * record, and adds a message row when a subject or a body is present.
 */
#include "ui/codes/view_sms_code.h"

#include "domain/codes/sms_code.h"
#include "ui/codes/tivora_icons.h"
#include "ui/codes/view_messages.h"

namespace {

// The subject and the body on two lines when both are present, else whichever is.
std::optional<QString> messageText(const SmsCode& code) {
    // For example, subject "Hi" and body "See you" give "Hi\nSee you". With neither present the
    // result has no value, so no message row is added.
    if (code.subject() && code.body())
        return *code.subject() + QLatin1Char('\n') + *code.body();
    return code.subject() ? code.subject() : code.body();
}

}  // namespace

std::shared_ptr<const ViewSmsCode> ViewSmsCode::fromSmsCode(const std::shared_ptr<const SmsCode>& code,
                                                            CodeObjectDataSource dataSource) {
    const auto s = ViewMessages::current();
    // The phone row is added unconditionally, whatever the numbers list holds.
    std::vector<ViewBidimensionalCodeField> fields{
        {s->qrCreationPhoneLabel(), code->numbers(), true, true, FieldItemType::phone}};
    if (const auto message = messageText(*code))
        fields.push_back({s->qrCreationMessageLabel(), {*message}, false, true, FieldItemType::text});
    return std::make_shared<const ViewSmsCode>(
        ViewCodeObjectHeader::of(*code, dataSource, s->qrCreationSms(), code->title(), TivoraIcons::sms),
        ViewBidimensionalContent{
            .callToAction = s->qrResultSmsCta(), .fields = std::move(fields), .actionRecord = code});
}
