/*
 * Builds a Viber record holding the phone value in international form; returns nullptr when the
 * phone field is absent.
 */
#include "ui/creation/forms/qr_viber_form_view.h"

#include "domain/codes/viber_code.h"
#include "ui/creation/forms/form_phone_text.h"

std::shared_ptr<const CodeObject> QrViberFormView::buildFromModel() {
    const FormValue phone = value(QStringLiteral("phone"));
    if (phone.isAbsent())
        return nullptr;
    return std::make_shared<ViberCode>(newQrCommon(), FormPhoneText::international(phone.phone()));
}
