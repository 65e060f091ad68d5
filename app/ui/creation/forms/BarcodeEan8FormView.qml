import QtQuick
import Tivora.L10n

BarcodeFormView {
    info: S.current.infoTooltipBarcodeEan8
    hint: S.current.barcodeCreationPlaceholderEan8
    counterLimit: 8
    identifier: "barcode_ean8_text"
    messageKeys: ["required", "minLength", "maxLength", "number", "malformed_barcode_validation", "forbidden_angle_bracket_validation"]
}
