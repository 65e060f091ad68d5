/*
 * Builds an X record from the field trimmed at both ends, so " @me " gives "@me"; nullptr when
 * absent.
 */
#include "ui/creation/forms/qr_twitter_form_view.h"

#include "domain/codes/twitter_code.h"

std::shared_ptr<const CodeObject> QrTwitterFormView::buildFromModel() {
    const FormValue field = value(QStringLiteral("field"));
    if (field.isAbsent())
        return nullptr;
    return std::make_shared<TwitterCode>(newQrCommon(), field.text().trimmed());
}
