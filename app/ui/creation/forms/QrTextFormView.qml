import QtQuick
import Tivora.L10n
import "../fields"

FormColumn {
    id: root

    TextReactiveFormField {
        objectName: "text_text"
        width: parent.width
        control: root.form ? root.form.controlNamed("text") : null
        label: S.current.qrCreationTextLabel
        required: true
        hint: S.current.qrCreationTextPlaceholder
        minLines: 3
        maxLines: 0
        counterLimit: 2500
        messages: root.formView ? root.formView.messages(["required", "maxLength"]) : ({})
    }
}
