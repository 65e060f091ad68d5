/*
 * Builds an SMS record holding exactly one dialled number and an optional message body, or returns
 * nullptr when the number is absent.
 */
#include "ui/creation/forms/qr_sms_form_view.h"

#include "domain/codes/sms_code.h"
#include "domain/creation/forms/phone_characters.h"

std::shared_ptr<const CodeObject> QrSmsFormView::buildFromModel() {
    const FormValue number = value(QStringLiteral("number"));
    if (number.isAbsent())
        return nullptr;
    // An absent body stays nullopt; a present one is passed on without going through
    // PhoneCharacters.
    const FormValue body = value(QStringLiteral("body"));
    return std::make_shared<SmsCode>(
        newQrCommon(),
        SmsCode::Fields{.numbers = {PhoneCharacters::dialled(number.text())},
                        .body = body.isAbsent() ? std::nullopt : std::optional<QString>(body.text())});
}
