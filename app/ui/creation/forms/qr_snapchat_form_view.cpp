/*
 * Builds a Snapchat record from the field trimmed at both ends, so " name " becomes "name";
 * nullptr when absent.
 */
#include "ui/creation/forms/qr_snapchat_form_view.h"

#include "domain/codes/snapchat_code.h"

std::shared_ptr<const CodeObject> QrSnapchatFormView::buildFromModel() {
    const FormValue field = value(QStringLiteral("field"));
    if (field.isAbsent())
        return nullptr;
    return std::make_shared<SnapchatCode>(newQrCommon(), field.text().trimmed());
}
