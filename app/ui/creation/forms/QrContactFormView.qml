import QtQuick
import Tivora.L10n
import Tivora.Creation
import "../fields"

FormColumn {
    id: root

    TextReactiveFormField {
        objectName: "contact_name"
        width: parent.width
        control: root.form ? root.form.controlNamed("name") : null
        label: S.current.qrCreationFirstNameLabel
        required: true
        hint: S.current.qrCreationFirstNamePlaceholder
        messages: root.formView ? root.formView.messages(["required", "maxLength"]) : ({})
    }
    TextReactiveFormField {
        objectName: "contact_pronunciation"
        width: parent.width
        control: root.form ? root.form.controlNamed("pronunciation") : null
        label: S.current.qrCreationPronunciationLabel
        hint: S.current.qrCreationPronunciationPlaceholder
        messages: root.formView ? root.formView.messages(["maxLength"]) : ({})
    }
    PhoneReactiveFormField {
        objectName: "contact_phoneNumber"
        width: parent.width
        control: root.form ? root.form.controlNamed("phoneNumber") : null
        label: S.current.qrCreationPhoneLabel
        hint: S.current.qrCreationPhonePlaceholder
        messages: root.formView ? root.formView.messages(["bad_phone_number_validation", "maxLength"]) : ({})
    }
    TextReactiveFormField {
        objectName: "contact_email"
        width: parent.width
        control: root.form ? root.form.controlNamed("email") : null
        label: S.current.qrCreationEmailLabel
        hint: S.current.qrCreationEmailPlaceholder
        maxLines: 0
        inputMethodHints: Qt.ImhEmailCharactersOnly
        messages: root.formView ? root.formView.messages(["bad_email_field_validation", "maxLength"]) : ({})
    }
    TextReactiveFormField {
        objectName: "contact_address"
        width: parent.width
        control: root.form ? root.form.controlNamed("address") : null
        label: S.current.qrCreationAddressLabel
        hint: S.current.qrCreationAddressPlaceholder
        messages: root.formView ? root.formView.messages(["maxLength"]) : ({})
    }
    TextReactiveFormField {
        objectName: "contact_org"
        width: parent.width
        control: root.form ? root.form.controlNamed("org") : null
        label: S.current.qrCreationOrganizationLabel
        messages: root.formView ? root.formView.messages(["maxLength"]) : ({})
    }
    DatePickerReactiveFormField {
        objectName: "contact_birthday"
        adornment: Component { CalendarGlyph {} }
        width: parent.width
        control: root.form ? root.form.controlNamed("birthday") : null
        label: S.current.qrCreationBirthdayLabel
        hint: S.current.qrCreationDatePlaceholder
        mode: DatePickerMode.Date
    }
    TextReactiveFormField {
        objectName: "contact_url"
        width: parent.width
        control: root.form ? root.form.controlNamed("url") : null
        label: S.current.qrCreationUrlLabel
        hint: S.current.qrCreationUrlPlaceholder
        inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
        messages: root.formView ? root.formView.messages(["malformed_url_validation", "maxLength"]) : ({})
    }
    TextReactiveFormField {
        objectName: "contact_note"
        width: parent.width
        control: root.form ? root.form.controlNamed("note") : null
        label: S.current.qrCreationNoteLabel
        hint: S.current.qrCreationEnterNotePlaceholder
        maxLines: 4
        counterLimit: 500
        messages: root.formView ? root.formView.messages(["maxLength"]) : ({})
    }
}
