import QtQuick
import Tivora.L10n
import "../fields"

// The one-field form of a messenger: an international phone number.
FormColumn {
    id: root

    property string identifier

    PhoneReactiveFormField {
        objectName: root.identifier
        width: parent.width
        control: root.form ? root.form.controlNamed("phone") : null
        label: S.current.qrCreationPhoneLabel
        required: true
        hint: S.current.qrCreationPhonePlaceholder
        messages: root.formView ? root.formView.messages(["required", "bad_phone_number_validation", "maxLength"]) : ({})
    }
}
