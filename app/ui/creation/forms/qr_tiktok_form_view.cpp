/*
 * Builds a TikTok record from the field trimmed at both ends, so " @me " gives "@me"; nullptr when
 * absent.
 */
#include "ui/creation/forms/qr_tiktok_form_view.h"

#include "domain/codes/tiktok_code.h"

std::shared_ptr<const CodeObject> QrTikTokFormView::buildFromModel() {
    const FormValue field = value(QStringLiteral("field"));
    if (field.isAbsent())
        return nullptr;
    return std::make_shared<TikTokCode>(newQrCommon(), field.text().trimmed());
}
