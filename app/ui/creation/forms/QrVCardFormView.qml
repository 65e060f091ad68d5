import QtQuick
import Tivora.L10n
import Tivora.Creation
import "../fields"

FormColumn {
    id: root

    // With the column's spacing the note stands 16 above the first field.
    Item {
        width: parent.width
        height: info.height + 16 - root.spacing
        InfoCodeCreationTooltip {
            id: info
            objectName: "infoCodeCreationTooltip"
            width: parent.width
            text: S.current.qrCreationFillOneFieldMessage
        }
    }
    Row {
        width: parent.width
        spacing: 16
        TextReactiveFormField {
            objectName: "vcard_name"
            width: (parent.width - 16) / 2
            control: root.form ? root.form.controlNamed("name") : null
            label: S.current.qrCreationFirstNameLabel
            hint: S.current.qrCreationFirstNamePlaceholder
            messages: root.formView ? root.formView.messages(["maxLength"]) : ({})
        }
        TextReactiveFormField {
            objectName: "vcard_lastName"
            width: (parent.width - 16) / 2
            control: root.form ? root.form.controlNamed("lastName") : null
            label: S.current.qrCreationLastNameLabel
            messages: root.formView ? root.formView.messages(["maxLength"]) : ({})
        }
    }
    PhoneReactiveFormField {
        objectName: "vcard_phoneNumber"
        width: parent.width
        control: root.form ? root.form.controlNamed("phoneNumber") : null
        label: S.current.qrCreationPhoneLabel
        hint: S.current.qrCreationPhonePlaceholder
        messages: root.formView ? root.formView.messages(["bad_phone_number_validation", "maxLength"]) : ({})
    }
    TextReactiveFormField {
        objectName: "vcard_email"
        width: parent.width
        control: root.form ? root.form.controlNamed("email") : null
        label: S.current.qrCreationEmailLabel
        hint: S.current.qrCreationEmailPlaceholder
        inputMethodHints: Qt.ImhEmailCharactersOnly
        messages: root.formView ? root.formView.messages(["bad_email_field_validation", "maxLength"]) : ({})
    }
    TextReactiveFormField {
        objectName: "vcard_address"
        width: parent.width
        control: root.form ? root.form.controlNamed("address") : null
        label: S.current.qrCreationAddressLabel
        hint: S.current.qrCreationAddressPlaceholder
        messages: root.formView ? root.formView.messages(["maxLength"]) : ({})
    }
    Row {
        width: parent.width
        spacing: 16
        TextReactiveFormField {
            objectName: "vcard_zipCode"
            width: (parent.width - 16) / 2
            control: root.form ? root.form.controlNamed("zipCode") : null
            label: S.current.qrCreationZipCodeLabel
            inputMethodHints: Qt.ImhUppercaseOnly
            messages: root.formView ? root.formView.messages(["maxLength"]) : ({})
        }
        TextReactiveFormField {
            objectName: "vcard_city"
            width: (parent.width - 16) / 2
            control: root.form ? root.form.controlNamed("city") : null
            label: S.current.qrCreationCityLabel
            messages: root.formView ? root.formView.messages(["maxLength"]) : ({})
        }
    }
    Row {
        width: parent.width
        spacing: 16
        TextReactiveFormField {
            objectName: "vcard_stateName"
            width: (parent.width - 16) / 2
            control: root.form ? root.form.controlNamed("stateName") : null
            label: S.current.qrCreationStateLabel
            messages: root.formView ? root.formView.messages(["maxLength"]) : ({})
        }
        TextReactiveFormField {
            objectName: "vcard_country"
            width: (parent.width - 16) / 2
            control: root.form ? root.form.controlNamed("country") : null
            label: S.current.qrCreationCountryLabel
            messages: root.formView ? root.formView.messages(["maxLength"]) : ({})
        }
    }
    TextReactiveFormField {
        objectName: "vcard_url"
        width: parent.width
        control: root.form ? root.form.controlNamed("url") : null
        label: S.current.qrCreationUrlLabel
        hint: S.current.qrCreationUrlPlaceholder
        inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
        messages: root.formView ? root.formView.messages(["malformed_url_validation", "maxLength"]) : ({})
    }
    Row {
        width: parent.width
        spacing: 16
        TextReactiveFormField {
            objectName: "vcard_org"
            width: (parent.width - 16) / 2
            control: root.form ? root.form.controlNamed("org") : null
            label: S.current.qrCreationOrganizationLabel
            messages: root.formView ? root.formView.messages(["maxLength"]) : ({})
        }
        TextReactiveFormField {
            objectName: "vcard_jobTitle"
            width: (parent.width - 16) / 2
            control: root.form ? root.form.controlNamed("jobTitle") : null
            label: S.current.qrCreationRoleLabel
            messages: root.formView ? root.formView.messages(["maxLength"]) : ({})
        }
    }
    Row {
        width: parent.width
        spacing: 16
        DatePickerReactiveFormField {
            objectName: "vcard_birthday"
            adornment: Component { CalendarGlyph {} }
            width: (parent.width - 16) / 2
            control: root.form ? root.form.controlNamed("birthday") : null
            label: S.current.qrCreationBirthdayLabel
            hint: S.current.qrCreationDatePlaceholder
            mode: DatePickerMode.Date
        }
        TextReactiveFormField {
            objectName: "vcard_nickname"
            width: (parent.width - 16) / 2
            control: root.form ? root.form.controlNamed("nickname") : null
            label: S.current.qrCreationNicknameLabel
            messages: root.formView ? root.formView.messages(["maxLength"]) : ({})
        }
    }
    TextReactiveFormField {
        objectName: "vcard_note"
        width: parent.width
        control: root.form ? root.form.controlNamed("note") : null
        label: S.current.qrCreationNoteLabel
        hint: S.current.qrCreationEnterNotePlaceholder
        maxLines: 4
        counterLimit: 500
        messages: root.formView ? root.formView.messages(["maxLength"]) : ({})
    }
}
