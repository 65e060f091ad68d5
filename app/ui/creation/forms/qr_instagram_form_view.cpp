/*
 * Builds an Instagram record from the "field" control's text with its surrounding spaces trimmed,
 * with no record when that control is absent.
 */
#include "ui/creation/forms/qr_instagram_form_view.h"

#include "domain/codes/instagram_code.h"

std::shared_ptr<const CodeObject> QrInstagramFormView::buildFromModel() {
    const FormValue field = value(QStringLiteral("field"));
    if (field.isAbsent())
        return nullptr;
    return std::make_shared<InstagramCode>(newQrCommon(), field.text().trimmed());
}
