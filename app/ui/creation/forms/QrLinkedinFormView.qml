import QtQuick
import Tivora.L10n
import Tivora.Creation
import "../fields"

FormColumn {
    id: root

    ListSelectorFormField {
        objectName: "linkedin_profileType"
        width: parent.width
        control: root.form ? root.form.controlNamed("profileType") : null
        label: S.current.qrCreationLinkedinProfile
        required: true
        values: ["personal", "company", "job"]
        labels: [S.current.qrCreationLinkedinPersonalProfile, S.current.qrCreationLinkedinCompanyPage, S.current.qrCreationLinkedinJobPosting]
        messages: root.formView ? root.formView.messages(["required"]) : ({})
    }
    TextReactiveFormField {
        objectName: "linkedin_field"
        width: parent.width
        control: root.form ? root.form.controlNamed("profileIdentifier") : null
        label: S.current.qrCreationLinkedinPersonalProfile
        required: true
        hint: S.current.qrCreationUsernamePlaceholder
        inputMethodHints: Qt.ImhNoAutoUppercase
        watchedControl: root.form ? root.form.controlNamed("profileType") : null
        hideRule: value => value !== "personal"
        messages: root.formView ? root.formView.messages(["required", "bad_url_field_validation", "emojis_validation", "maxLength"]) : ({})
    }
    TextReactiveFormField {
        objectName: "linkedin_field"
        width: parent.width
        control: root.form ? root.form.controlNamed("companyIdentifier") : null
        label: S.current.qrCreationLinkedinCompanyPage
        required: true
        hint: S.current.qrCreationUsernamePlaceholder
        inputMethodHints: Qt.ImhNoAutoUppercase
        watchedControl: root.form ? root.form.controlNamed("profileType") : null
        hideRule: value => value !== "company"
        messages: root.formView ? root.formView.messages(["required", "bad_url_field_validation", "emojis_validation", "maxLength"]) : ({})
    }
    TextReactiveFormField {
        objectName: "linkedin_field"
        width: parent.width
        control: root.form ? root.form.controlNamed("jobIdentifier") : null
        label: S.current.qrCreationLinkedinJobPosting
        required: true
        hint: S.current.qrCreationUsernamePlaceholder
        inputMethodHints: Qt.ImhNoAutoUppercase
        watchedControl: root.form ? root.form.controlNamed("profileType") : null
        hideRule: value => value !== "job"
        messages: root.formView ? root.formView.messages(["required", "bad_url_field_validation", "emojis_validation", "maxLength"]) : ({})
    }
}
