/*
 * Builds a WhatsApp record holding the phone value in international form; returns nullptr when the
 * phone field is absent.
 */
#include "ui/creation/forms/qr_whatsapp_form_view.h"

#include "domain/codes/whatsapp_code.h"
#include "ui/creation/forms/form_phone_text.h"

std::shared_ptr<const CodeObject> QrWhatsappFormView::buildFromModel() {
    const FormValue phone = value(QStringLiteral("phone"));
    if (phone.isAbsent())
        return nullptr;
    return std::make_shared<WhatsappCode>(newQrCommon(), FormPhoneText::international(phone.phone()));
}
