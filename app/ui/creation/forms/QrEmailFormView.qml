import QtQuick
import Tivora.L10n
import Tivora.Creation
import "../fields"

FormColumn {
    id: root

    EmailReactiveFormField {
        objectName: "email_to"
        width: parent.width
        control: root.form ? root.form.controlNamed("to") : null
        label: S.current.qrCreationEmailLabel
        required: true
        hint: S.current.qrCreationEmailPlaceholder
        messages: root.formView ? root.formView.messages(["required", "bad_email_field_validation", "maxLength"]) : ({})
    }
    TextReactiveFormField {
        objectName: "email_subject"
        width: parent.width
        control: root.form ? root.form.controlNamed("subject") : null
        label: S.current.qrCreationSubjectLabel
        required: true
        hint: S.current.qrCreationSubjectPlaceholder
        messages: root.formView ? root.formView.messages(["required", "forbidden_character_validation", "maxLength"]) : ({})
    }
    TextReactiveFormField {
        objectName: "email_body"
        width: parent.width
        control: root.form ? root.form.controlNamed("body") : null
        label: S.current.qrCreationBodyLabel
        hint: S.current.qrCreationTypeHerePlaceholder
        minLines: 3
        maxLines: 0
        counterLimit: 1200
        messages: root.formView ? root.formView.messages(["required", "forbidden_character_validation", "maxLength"]) : ({})
    }
    EmailReactiveFormField {
        objectName: "email_cc"
        width: parent.width
        control: root.form ? root.form.controlNamed("cc") : null
        label: S.current.qrCreationCcLabel
        hint: S.current.qrCreationEmailPlaceholder
        messages: root.formView ? root.formView.messages(["bad_email_field_validation", "maxLength"]) : ({})
    }
    EmailReactiveFormField {
        objectName: "email_bcc"
        width: parent.width
        control: root.form ? root.form.controlNamed("bcc") : null
        label: S.current.qrCreationBccLabel
        hint: S.current.qrCreationEmailPlaceholder
        messages: root.formView ? root.formView.messages(["bad_email_field_validation", "maxLength"]) : ({})
    }
}
