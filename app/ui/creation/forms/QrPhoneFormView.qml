import QtQuick
import Tivora.L10n
import "../fields"

FormColumn {
    id: root

    TextReactiveFormField {
        objectName: "phone_number"
        width: parent.width
        control: root.form ? root.form.controlNamed("number") : null
        label: S.current.qrCreationPhoneLabel
        required: true
        hint: S.current.qrCreationPhonePlaceholder
        maxLines: 0
        inputMethodHints: Qt.ImhDialableCharactersOnly
        phoneNumber: true
        messages: root.formView ? root.formView.messages(["required", "bad_phone_number_validation", "maxLength"]) : ({})
    }
}
