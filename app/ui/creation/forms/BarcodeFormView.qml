import QtQuick
import Tivora.L10n
import "../fields"

// The form of one retail barcode: a note on the number of digits and the digits field.
FormColumn {
    id: root

    property string info
    property string hint
    property int counterLimit
    property string identifier
    property var messageKeys: []

    width: parent ? parent.width : 0

    // With the column's spacing the note stands 16 above the first field.
    Item {
        width: parent.width
        height: info.height + 16 - root.spacing
        InfoCodeCreationTooltip {
            id: info
            objectName: "infoCodeCreationTooltip"
            width: parent.width
            text: root.info
        }
    }
    TextReactiveFormField {
        id: digits
        objectName: root.identifier
        width: parent.width
        control: root.form ? root.form.controlNamed("text") : null
        label: S.current.barcodeCreationInputTitle
        required: true
        hint: root.hint
        counterLimit: root.counterLimit
        inputMethodHints: Qt.ImhDigitsOnly
        messages: root.formView ? root.formView.messages(root.messageKeys, control ? control.text : "") : ({})
    }
}
