import QtQuick
import Tivora.L10n

BarcodeFormView {
    info: S.current.infoTooltipBarcodeUpca
    hint: S.current.barcodeCreationPlaceholderUpca
    counterLimit: 12
    identifier: "barcode_upc_a_text"
    messageKeys: ["required", "minLength", "maxLength", "number", "malformed_barcode_validation"]
}
