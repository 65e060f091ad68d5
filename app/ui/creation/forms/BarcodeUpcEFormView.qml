import QtQuick
import Tivora.L10n

BarcodeFormView {
    info: S.current.infoTooltipBarcodeUpce
    hint: S.current.barcodeCreationPlaceholderUpce
    counterLimit: 8
    identifier: "barcode_upc_e_text"
    messageKeys: ["required", "minLength", "maxLength", "number", "malformed_barcode_validation", "wrong_start_validation"]
}
