/*
 * Builds the EAN-8 record from the trimmed "text" control with fresh barcode common fields, and no
 * record when that control is absent.
 */
#include "ui/creation/forms/barcode_ean8_form_view.h"

#include "domain/codes/barcode.h"

std::shared_ptr<const CodeObject> BarcodeEan8FormView::buildFromModel() {
    const FormValue text = value(QStringLiteral("text"));
    if (text.isAbsent())
        return nullptr;
    return std::make_shared<Barcode>(newBarcodeCommon(), BarcodeType::ean8, text.text().trimmed());
}
