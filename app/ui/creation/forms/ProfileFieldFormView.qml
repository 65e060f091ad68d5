import QtQuick
import Tivora.L10n
import Tivora.Theme
import "../fields"

// The one-field form of a social profile: the identifier, with the service's prefix before it.
FormColumn {
    id: root

    property string label: S.current.qrCreationUsernameLabel
    property string hint: S.current.qrCreationUsernamePlaceholder
    property string prefix
    property string identifier
    property var messageKeys: ["required", "bad_url_field_validation", "emojis_validation", "maxLength"]

    TextReactiveFormField {
        objectName: root.identifier
        width: parent.width
        control: root.form ? root.form.controlNamed("field") : null
        label: root.label
        required: true
        hint: root.hint
        inputMethodHints: Qt.ImhNoAutoUppercase
        adornment: root.prefix.length > 0 ? prefixText : null
        messages: root.formView ? root.formView.messages(root.messageKeys) : ({})
    }

    Component {
        id: prefixText
        Text {
            text: root.prefix
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 16
        }
    }
}
