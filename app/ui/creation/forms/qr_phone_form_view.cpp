/*
 * Turns the number field into a phone record, passing its text through PhoneCharacters::dialled;
 * an absent number gives nullptr and no record.
 */
#include "ui/creation/forms/qr_phone_form_view.h"

#include "domain/codes/phone_code.h"
#include "domain/creation/forms/phone_characters.h"

std::shared_ptr<const CodeObject> QrPhoneFormView::buildFromModel() {
    const FormValue number = value(QStringLiteral("number"));
    if (number.isAbsent())
        return nullptr;
    return std::make_shared<PhoneCode>(newQrCommon(), PhoneCharacters::dialled(number.text()));
}
