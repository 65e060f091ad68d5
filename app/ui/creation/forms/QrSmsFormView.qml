import QtQuick
import Tivora.L10n
import Tivora.Creation
import "../fields"

FormColumn {
    id: root

    TextReactiveFormField {
        objectName: "sms_number"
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
    TextReactiveFormField {
        objectName: "sms_body"
        width: parent.width
        control: root.form ? root.form.controlNamed("body") : null
        label: S.current.qrCreationMessageLabel
        hint: S.current.qrCreationTypeHerePlaceholder
        minLines: 3
        maxLines: 0
        counterLimit: 2500
        messages: root.formView ? root.formView.messages(["required", "bad_phone_number_validation", "maxLength"]) : ({})
    }
}
