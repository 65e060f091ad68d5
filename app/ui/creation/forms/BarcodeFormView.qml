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

    InfoCodeCreationTooltip {
        width: parent.width
        text: root.info
    }
    Item { width: 1; height: 8 }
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
