import QtQuick
import Tivora.L10n
import "../fields"

FormColumn {
    id: root

    TextReactiveFormField {
        objectName: "url_url"
        width: parent.width
        control: root.form ? root.form.controlNamed("url") : null
        label: S.current.qrCreationUrlLabel
        required: true
        hint: S.current.qrCreationUrlPlaceholder
        inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
        messages: root.formView ? root.formView.messages(["required", "malformed_url_validation", "maxLength"]) : ({})
    }
}
