/*
 * Builds a Facebook record from the "field" control's untrimmed text, with no record when that
 * control is absent.
 */
#include "ui/creation/forms/qr_facebook_form_view.h"

#include "domain/codes/facebook_code.h"

std::shared_ptr<const CodeObject> QrFacebookFormView::buildFromModel() {
    const FormValue field = value(QStringLiteral("field"));
    if (field.isAbsent())
        return nullptr;
    return std::make_shared<FacebookCode>(newQrCommon(), field.text());
}
