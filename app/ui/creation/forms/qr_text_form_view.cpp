/*
 * Always builds a text record; an absent text field is stored as the literal "undefined" instead
 * of giving nullptr.
 */
#include "ui/creation/forms/qr_text_form_view.h"

#include "domain/codes/text_code.h"

std::shared_ptr<const CodeObject> QrTextFormView::buildFromModel() {
    const FormValue text = value(QStringLiteral("text"));
    return std::make_shared<TextCode>(newQrCommon(), text.isAbsent() ? QStringLiteral("undefined") : text.text());
}
