/*
 * Builds a URL record from the url field's text as given, or returns nullptr when that field is
 * absent.
 */
#include "ui/creation/forms/qr_url_form_view.h"

#include "domain/codes/url_code.h"

std::shared_ptr<const CodeObject> QrUrlFormView::buildFromModel() {
    const FormValue url = value(QStringLiteral("url"));
    if (url.isAbsent())
        return nullptr;
    return std::make_shared<UrlCode>(newQrCommon(), UrlCode::Fields{.url = url.text()});
}
