import QtQuick
import Tivora.Theme

// A field's label, with a red dot when the field is required.
Row {
    id: root

    property string text
    property bool required: false

    spacing: 4

    Text {
        objectName: "formFieldLabel"
        width: Math.min(implicitWidth, root.width - (root.required ? 12 : 0))
        text: root.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.onSurfaceVariant
        font.family: Theme.fontFamily
        font.pixelSize: 16
        font.weight: Font.Normal
        font.letterSpacing: -0.2
    }

    Rectangle {
        objectName: "formFieldRequiredDot"
        visible: root.required
        anchors.verticalCenter: parent.verticalCenter
        width: 8
        height: 8
        radius: 4
        color: Theme.error
    }
}
