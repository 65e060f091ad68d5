import QtQuick
import Tivora.L10n

BarcodeFormView {
    info: S.current.infoTooltipBarcodeEan13
    hint: S.current.barcodeCreationPlaceholderEan13
    counterLimit: 13
    identifier: "barcode_ean13_text"
    messageKeys: ["required", "minLength", "maxLength", "number", "malformed_barcode_validation", "forbidden_angle_bracket_validation"]
}
